/*
 * Runs the game as a child process. The constructor forks and execs it, and waitForExit, killHard
 * and the destructor all learn of its end through reap, the one caller of waitpid. Once reaped,
 * pid_ is -1, so no later call signals an id the system may have reused.
 */
#include "tests/app/hardstop/GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace hardstop {

GameProcess::GameProcess(const std::vector<std::string>& arguments,
                         const std::filesystem::path& output) {
    std::vector<std::string> command{SANDBOX_GAME_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : command) {
        // These pointers reach into the strings of `command`, which must not change from here to
        // the exec.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // Opened before the fork, so that the child calls nothing but async-safe
    // functions between fork and exec.
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = fork();
    if (pid_ == 0) {
        if (out >= 0) {
            // The copies made by dup2 lose the close-on-exec flag, so they stay open in the game
            // while `out` closes.
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (out >= 0) {
        close(out);
    }
}

GameProcess::~GameProcess() {
    killHard();
}

bool GameProcess::reap(int options) {
    if (pid_ <= 0) {
        return true;
    }
    int status = 0;
    if (waitpid(pid_, &status, options) != pid_) {
        return false;
    }
    pid_ = -1;
    if (WIFEXITED(status)) {
        exitStatus_ = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        signal_ = WTERMSIG(status);
    }
    return true;
}

std::optional<int> GameProcess::waitForExit(std::chrono::milliseconds timeout) {
    constexpr auto kPoll = std::chrono::milliseconds(5);
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (!reap(WNOHANG) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(kPoll);
    }
    return exitStatus_;
}

bool GameProcess::killHard() {
    if (reap(WNOHANG)) {
        return false;
    }
    kill(pid_, SIGKILL);
    // Blocks until the process is gone, so it writes nothing more once this returns.
    reap(0);
    return true;
}

}  // namespace hardstop
