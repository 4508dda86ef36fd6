#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "tests/support/EsRedraw.h"

namespace testing_support {

// The game's renderer drawing an engine's frames into a GL window at the
// pictures' size, either a real window on a virtual display (as the player
// sees it) or offscreen (no display server needed). Each picture is drawn
// on desktop GL and once more on OpenGL ES, and the two must agree.
class PictureWindow {
public:
    static constexpr glm::ivec2 kSize{1280, 720};
    enum class Display { Virtual, Offscreen };

    // Opens the window and the renderer and sets the engine's screen to the
    // window's size; nullptr, with a failure of the test, when it cannot.
    static std::unique_ptr<PictureWindow> open(engine::Engine& engine, Display display);
    ~PictureWindow();

    // Draws the engine's next frame, as the game's window loop does, keeps
    // it as the PNG `file` and gives the picture read back from that file.
    // The test fails when the frame drawn on ES is not the same picture.
    engine::Bitmap shoot(const std::filesystem::path& file);

private:
    explicit PictureWindow(engine::Engine& engine) : engine_(engine) {}

    engine::Engine& engine_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    // Last, so that it goes first, while the desktop window still stands.
    std::unique_ptr<EsRedraw> es_;
};

}  // namespace testing_support
