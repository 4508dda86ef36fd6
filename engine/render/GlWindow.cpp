#include "engine/render/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An unset variable reads as an empty one, so DISPLAY set to nothing counts as no X11.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool videoDriverIs(std::string_view name) {
    const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return current && name == current;
}

// Starts video on `driver`, unless it already runs there. A driver chosen
// earlier in the process stays until video is shut down.
bool startVideo(const char* driver, std::string& failure) {
    if (videoDriverIs(driver)) {
        return true;
    }
    // SDL picks its driver only while video starts, so a running one has to stop before another
    // can be named.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Named explicitly: left to choose, SDL falls back from a display that
    // does not answer to its offscreen driver, and the game would run on
    // with no window at all.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started) {
        failure = SDL_GetError();
    }
    // The name is cleared whether or not the start worked, so it does not bind a later one. The
    // error was copied before this, as further SDL calls may replace it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
    return started;
}

// The GL surface's own size. SDL reports the size it asked for, which a
// full-screen switch on X11 with no window manager never gets.
glm::ivec2 surfaceSize() {
    // Stays zero when neither EGL nor GLX has a current context, which refreshSizes takes as
    // unknown.
    glm::ivec2 size{0};
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
        EGLDisplay display = eglGetCurrentDisplay();
        EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
        eglQuerySurface(display, surface, EGL_WIDTH, &size.x);
        eglQuerySurface(display, surface, EGL_HEIGHT, &size.y);
    } else if (glXGetCurrentContext()) {
        unsigned int width = 0;
        unsigned int height = 0;
        glXQueryDrawable(glXGetCurrentDisplay(), glXGetCurrentDrawable(), GLX_WIDTH, &width);
        glXQueryDrawable(glXGetCurrentDisplay(), glXGetCurrentDrawable(), GLX_HEIGHT, &height);
        size = {static_cast<int>(width), static_cast<int>(height)};
    }
    return size;
}

}  // namespace

std::string displayName() {
    const std::string x11 = environment("DISPLAY");
    return x11.empty() ? environment("WAYLAND_DISPLAY") : x11;
}

bool connectDisplay(std::string& failure) {
    const bool x11 = !environment("DISPLAY").empty();
    const bool wayland = !environment("WAYLAND_DISPLAY").empty();
    if (!x11 && !wayland) {
        failure = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (x11 && startVideo("x11", failure)) {
        return true;
    }
    // Kept apart so that the X11 reason survives: when both displays fail, that is the one
    // reported. After a Wayland success `failure` may still hold it, so only the result tells.
    std::string waylandFailure;
    if (wayland && startVideo("wayland", waylandFailure)) {
        return true;
    }
    failure = x11 ? failure : waylandFailure;
    return false;
}

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowOptions& options) {
    std::string failure;
    if (options.offscreen ? !startVideo("offscreen", failure) : !connectDisplay(failure)) {
        Log::error("cannot start SDL video: " + failure);
        return nullptr;
    }
    if (options.api) {
        return openWith(options, *options.api, true);
    }
    if (auto window = openWith(options, GlApi::Desktop, false)) {
        return window;
    }
    return openWith(options, GlApi::Es, true);
}

std::unique_ptr<GlWindow> GlWindow::openWith(const GlWindowOptions& options, GlApi api, bool last) {
    const std::string contextName =
        api == GlApi::Es ? "an OpenGL ES 3.0 context" : "an OpenGL 3.3 core context";
    const auto fail = [&](const std::string& what) {
        const std::string line = what + SDL_GetError();
        last ? Log::error(line) : Log::info(line + "; trying OpenGL ES");
        return nullptr;
    };
    // The attributes hold for the windows made after them: the surface's
    // configuration is chosen with the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, api == GlApi::Es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        api == GlApi::Es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.size.x, options.size.y, flags);
    if (!window) {
        return fail("cannot open a window for " + contextName + ": ");
    }
    // The GL driver stays loaded for the rest of the process: loading it
    // again costs, and once unloaded, its once-only allocations would read
    // as leaks to the sanitizers.
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverHeld;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        return fail("cannot create " + contextName + ": ");
    }
    const bool vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    return std::unique_ptr<GlWindow>(new GlWindow(window, context, api, options.offscreen, vsync));
}

GlWindow::GlWindow(SDL_Window* window, SDL_GLContext context, GlApi api, bool offscreen, bool vsync)
    : window_(window), context_(context), api_(api), offscreen_(offscreen), vsync_(vsync) {
    refreshSizes();
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

// Zero means that the rate is unknown.
int GlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

std::string GlWindow::versionText() const {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!text) {
        return "an OpenGL that does not say its version";
    }
    // ES names itself; desktop GL gives only the numbers and the driver.
    return api_ == GlApi::Es ? text : std::string("OpenGL ") + text;
}

void GlWindow::makeCurrent() {
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        Log::error(std::string("cannot make a window's GL context current: ") + SDL_GetError());
    }
}

void GlWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_) &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.window.event == SDL_WINDOWEVENT_RESIZED)) {
        refreshSizes();
    }
}

void GlWindow::refreshSizes() {
    glm::ivec2 reported{0};
    SDL_GL_GetDrawableSize(window_, &reported.x, &reported.y);
    SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
    const glm::ivec2 actual = surfaceSize();
    drawableSize_ = actual.x > 0 && actual.y > 0 ? actual : reported;
    // Scaling keeps the ratio of window units to pixels: a 960x540 window reported as 1920x1080
    // pixels, on a surface of 1280x720, becomes 640x360. Multiplying first matters, as 1280 / 1920
    // is 0 in integers.
    if (reported.x > 0 && reported.y > 0 && drawableSize_ != reported) {
        // The window kept its old size; mouse positions are in that one.
        windowSize_ = windowSize_ * drawableSize_ / reported;
    }
}

bool GlWindow::fullscreen() const {
    // The desktop full-screen flag contains this bit, so the mode set below is seen too.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GlWindow::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("cannot change full screen: ") + SDL_GetError());
    }
    // Read at once, even after a failed switch, without waiting for a size event.
    refreshSizes();
}

void GlWindow::swap() {
    // Blocks until GL has finished the frame's commands, so offscreen its drawing is complete
    // before the swap.
    if (offscreen_) {
        glFinish();
    }
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
