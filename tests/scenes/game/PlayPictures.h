#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/PictureWindow.h"

namespace testing_support {

// The real play scene as the player sees it, drawn offscreen: each picture
// is kept as game-<name>.png in $SANDBOX_SCREENSHOT_DIR (scripts/screenshots
// points it at docs/screenshots/), else in the test's data folder, and
// checked as an image.
class PlayPictures : public PlaySceneTest {
protected:
    void SetUp() override;

    // Draws a frame and keeps it.
    engine::Bitmap Picture(const std::string& name);
    // Draws a frame that is no picture to keep (one the game takes a picture of).
    void DrawFrame();

    // Pixels whose hue is that of `colour`: the same channel leads by a margin.
    static double ShareOfHue(const engine::Bitmap& picture, const engine::Color& colour);

private:
    std::unique_ptr<PictureWindow> window_;
};

}  // namespace testing_support
