#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace testing_support {

// The real play scene as the player sees it at 1280x720, drawn offscreen by
// the game's renderer. Each picture is kept as game-<name>.png in
// $SANDBOX_SCREENSHOT_DIR (scripts/screenshots points it at
// docs/screenshots/), else in the test's data folder, to be checked as an
// image.
class PlayPictures : public PlaySceneTest {
protected:
    static constexpr glm::ivec2 kSize{1280, 720};

    void SetUp() override;
    void TearDown() override;

    // Draws a frame and keeps it.
    engine::Bitmap Picture(const std::string& name);

    struct Rgb {
        int r = 0;
        int g = 0;
        int b = 0;
    };
    // The share of the picture's pixels for which `counts` holds.
    template <typename Predicate>
    static double Share(const engine::Bitmap& picture, Predicate counts) {
        size_t counted = 0;
        for (size_t at = 0; at + 3 < picture.pixels.size(); at += 4) {
            counted += counts(Rgb{picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]})
                           ? 1
                           : 0;
        }
        return static_cast<double>(counted) / static_cast<double>(picture.pixels.size() / 4);
    }
    // Pixels whose hue is that of `colour`: the same channel leads by a margin.
    static double ShareOfHue(const engine::Bitmap& picture, const engine::Color& colour);

private:
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
