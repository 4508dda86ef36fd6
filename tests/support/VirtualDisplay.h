#pragma once

#include <sys/types.h>

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace testing_support {

// A real X server with no window manager (Xvfb) on a display number it
// picks itself, named in DISPLAY while the object lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(glm::ivec2 screenSize = {640, 480});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False when the server did not start (the reason is in error()).
    bool running() const { return !name_.empty(); }
    const std::string& error() const { return error_; }
    // ":N"
    const std::string& name() const { return name_; }

    // One display for the rest of the process. SDL's video, once on X11,
    // stays connected to its display (shutting video down would unload the
    // GL driver), and Xlib ends the process when the server goes away under
    // it: tests that open real windows share this one.
    static VirtualDisplay& shared();

private:
    pid_t server_ = 0;
    std::string name_;
    std::string error_;
    std::optional<std::string> previousDisplay_;
};

}  // namespace testing_support
