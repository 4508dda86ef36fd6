/*
 * Runs an Xvfb server as a child process and points DISPLAY at it for the object's lifetime. The
 * server picks a free display and reports its number through a pipe; the destructor stops it and
 * puts DISPLAY back.
 */
#include "tests/support/VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace testing_support {
namespace {

// Reads the display number the server writes once it accepts clients.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    // Each byte may take up to 10 seconds; a timeout, a closed pipe or a read error ends the loop
    // as the newline does.
    while (poll(&ready, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(glm::ivec2 screenSize) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error_ = std::strerror(errno);
        return;
    }
    const std::string displayFd = std::to_string(pipeEnds[1]);
    const std::string screen =
        std::to_string(screenSize.x) + "x" + std::to_string(screenSize.y) + "x24";
    const char* argv[] = {"Xvfb",      "-displayfd", displayFd.c_str(),
                          "-screen",   "0",          screen.c_str(),
                          "-nolisten", "tcp",        nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const int spawned =
        posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, the read end would see no end of file if Xvfb died, and the wait would
    // run to its timeout.
    close(pipeEnds[1]);
    // posix_spawnp returns the error number itself; server_ is zeroed so the destructor has
    // nothing to kill.
    if (spawned != 0) {
        server_ = 0;
        error_ = std::string("cannot start Xvfb: ") + std::strerror(spawned);
        close(pipeEnds[0]);
        return;
    }
    const std::string number = readDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start";
        return;
    }
    name_ = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        previousDisplay_ = previous;
    }
    setenv("DISPLAY", name_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    // Also stops a server that was spawned but never reported a number.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        // Reaps the child so that no zombie is left.
        waitpid(server_, nullptr, 0);
    }
    if (!running()) {
        return;
    }
    if (previousDisplay_) {
        setenv("DISPLAY", previousDisplay_->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

VirtualDisplay& VirtualDisplay::shared() {
    static VirtualDisplay display;
    return display;
}

}  // namespace testing_support
