#pragma once

#include <SDL2/SDL_video.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine {

// What kind of window to open.
struct GlWindowOptions {
    std::string title = "Space Sandbox";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // Renders through SDL's offscreen driver (EGL, no display server). A
    // real window is opened only when a display is there to show it.
    bool offscreen = false;
};

// An SDL window with an OpenGL 3.3 core context made current on it. The GL
// functions come through libepoxy, which works on GLX and EGL alike.
class GlWindow {
public:
    // The window, or none with a log line when SDL or GL cannot give one.
    static std::unique_ptr<GlWindow> open(const GlWindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    bool offscreen() const { return offscreen_; }
    // The size of the GL drawable in pixels; may differ from the window's
    // size in screen points on high-density displays.
    glm::ivec2 drawableSize() const;
    // The window's size in SDL's screen points (mouse coordinates).
    glm::ivec2 windowSize() const;

    bool fullscreen() const;
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

    void swap();

private:
    GlWindow(SDL_Window* window, SDL_GLContext context, bool offscreen);

    SDL_Window* window_;
    SDL_GLContext context_;
    bool offscreen_;
};

// True when an X or Wayland display is there to open a real window on.
bool displayAvailable();

}  // namespace engine
