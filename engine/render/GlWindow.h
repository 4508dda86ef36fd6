#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/GlApi.h"

namespace engine {

// What kind of window to open.
struct GlWindowOptions {
    // The OpenGL to draw with. None: desktop OpenGL where the system has it,
    // else OpenGL ES (as on a phone), chosen when the window opens.
    std::optional<GlApi> api = std::nullopt;
    std::string title = "Space Sandbox";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // Renders through SDL's offscreen driver (EGL, no display server).
    // Otherwise the window opens on the display the environment names, or
    // not at all.
    bool offscreen = false;
};

// An SDL window with an OpenGL 3.3 core or OpenGL ES 3.0 context made
// current on it. The GL functions come through libepoxy, which works on GLX
// and EGL, desktop GL and ES alike.
class GlWindow {
public:
    // The window, or none with a log line when SDL or GL cannot give one.
    static std::unique_ptr<GlWindow> open(const GlWindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    bool offscreen() const { return offscreen_; }
    // The OpenGL its context speaks.
    GlApi api() const { return api_; }
    // The context's version in its own words, such as "OpenGL ES 3.2 Mesa
    // 22.3.6" or "OpenGL 4.5 (Core Profile) Mesa 22.3.6"; its context must
    // be current.
    std::string versionText() const;
    // Makes its context the current one, for a process that draws into
    // more than one window.
    void makeCurrent();
    // True when swapping waits for the display's refresh.
    bool vsync() const { return vsync_; }
    // The display's refresh rate in Hz; 0 when it does not say.
    int refreshRate() const;
    // The size of the GL drawable in pixels, as the GL surface has it: it may
    // differ from the window's size in screen points on high-density
    // displays, and from what SDL reports when a full-screen switch was not
    // carried out (X11 with no window manager).
    glm::ivec2 drawableSize() const { return drawableSize_; }
    // The window's size in screen points (mouse coordinates).
    glm::ivec2 windowSize() const { return windowSize_; }
    // Keeps the sizes up to date; give it every SDL event of this window.
    void handle(const SDL_Event& event);

    bool fullscreen() const;
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

    // Shows the frame. Offscreen there is nothing to show, so it waits for
    // the frame to be drawn instead: otherwise the software rasteriser
    // queues frame after frame and the memory grows without end.
    void swap();

private:
    GlWindow(SDL_Window* window, SDL_GLContext context, GlApi api, bool offscreen, bool vsync);
    // The window with a context of `api`, or none with the reason logged as
    // an error when `last`, else as information.
    static std::unique_ptr<GlWindow> openWith(const GlWindowOptions& options, GlApi api, bool last);
    void refreshSizes();

    SDL_Window* window_;
    SDL_GLContext context_;
    GlApi api_;
    bool offscreen_;
    bool vsync_;
    glm::ivec2 drawableSize_{0};
    glm::ivec2 windowSize_{0};
};

// The display a real window opens on: $DISPLAY (X11), else $WAYLAND_DISPLAY;
// empty when neither is set.
std::string displayName();
// Starts SDL's video on the display the environment names. False, with SDL's
// reason in `failure`, when there is none or it cannot be reached.
bool connectDisplay(std::string& failure);

}  // namespace engine
