#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hardstop {

// The game's executable of this build, started in a process of its own with
// its output going to a file, as a player's launch would start it.
class GameProcess {
public:
    // Starts the game with `arguments`; its stdout and stderr go to `output`.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output);
    // Kills a game still running, so that no copy outlives a failed test.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Whether the game still runs; one that has ended is reaped.
    bool running() { return !reap(WNOHANG); }

    // Waits up to `timeout` for the game to end; its exit status, or none
    // when it still runs (or ended by a signal, which `signal` then names).
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // Kills the game at once, as a dead battery or the system's task killer
    // would; false when it had ended already.
    bool killHard();

    std::optional<int> signal() const { return signal_; }

private:
    // Reaps the process if it has ended; true when it has.
    bool reap(int options);

    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
    std::optional<int> signal_;
};

}  // namespace hardstop
