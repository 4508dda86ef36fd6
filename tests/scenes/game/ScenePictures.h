#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace testing_support {

// The game's renderer drawing an engine's frames offscreen at 1280x720, as
// the player's screen shows them, and the pictures it keeps.
class ScenePictures {
public:
    static constexpr glm::ivec2 kSize{1280, 720};

    // Opens the offscreen window and draws `engine` into it from its next
    // frame on; false when no GL context can be had.
    bool open(engine::Engine& engine);
    // Stops drawing and closes the window.
    void close(engine::Engine& engine);

    // The frame last drawn, kept as `name`.png in $SANDBOX_SCREENSHOT_DIR
    // (scripts/screenshots points it at docs/screenshots/), else in
    // `fallback`. A failure of the test when it cannot be kept.
    engine::Bitmap take(const std::string& name, const std::filesystem::path& fallback);

private:
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
