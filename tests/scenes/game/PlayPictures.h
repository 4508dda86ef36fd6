#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/scenes/game/ScenePictures.h"

namespace testing_support {

// The real play scene as the player sees it, drawn offscreen: each picture
// is kept as game-<name>.png (see ScenePictures) and checked as an image.
class PlayPictures : public PlaySceneTest {
protected:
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
            counted +=
                counts(Rgb{picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]}) ? 1
                                                                                                : 0;
        }
        return static_cast<double>(counted) / static_cast<double>(picture.pixels.size() / 4);
    }
    // Pixels whose hue is that of `colour`: the same channel leads by a margin.
    static double ShareOfHue(const engine::Bitmap& picture, const engine::Color& colour);

private:
    ScenePictures pictures_;
};

}  // namespace testing_support
