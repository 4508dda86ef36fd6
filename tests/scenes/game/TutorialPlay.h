#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace game {
class GuideMask;
}

namespace testing_support {

// The real play scene with the store a new player has, so that it starts
// the tutorial, and the tutorial's steps played by touches on the screen.
class TutorialPlay : public PlaySceneTest {
protected:
    static constexpr std::string_view kMask = "GuideCanvas/GuideMask";
    static constexpr std::string_view kHand = "GuideCanvas/Hand";
    static constexpr std::string_view kTipsButton = "GuideCanvas/Tip (1)/Tips_1";

    // The tip panel of a step.
    static std::string Tip(int step);

    game::GuideMask& Mask();
    // The hole of the mask as it is drawn, in screen pixels; none while the
    // mask is hidden or draws no hole.
    std::optional<engine::UiRect> Hole();

    // A finger down and up at a point of the screen, `frames` frames apart.
    void TapAt(engine::Vec2 point, int frames = 1);
    // Plays the step on show: a tap in the hole (a press of the fire button
    // held until the gun lets go of it), or on the step-1 panel's button.
    void PlayStep();
    // Plays steps until `step` is on show.
    void PlayUntil(int step);
};

}  // namespace testing_support
