#include "tests/scenes/game/TutorialPlay.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "game/core/GameState.h"
#include "game/menus/GuideMask.h"
#include "game/menus/GuideStep.h"

namespace testing_support {
namespace {

using namespace game::GuideStep;

}  // namespace

std::string TutorialPlay::Tip(int step) {
    return "GuideCanvas/Tip (" + std::to_string(step) + ")";
}

game::GuideMask& TutorialPlay::Mask() {
    return *Object(kMask)->getComponent<game::GuideMask>();
}

std::optional<engine::UiRect> TutorialPlay::Hole() {
    if (!Shows(kMask)) {
        return std::nullopt;
    }
    game::GuideMask& mask = Mask();
    const engine::UiMesh& mesh = mask.mesh();
    // A frame with a hole has eight corners, the hole's after the outer four:
    // upper-left, upper-right, lower-right, lower-left.
    if (mesh.vertices.size() != 8) {
        return std::nullopt;
    }
    const engine::Transform& frame = mask.gameObject().transform();
    const engine::Vec3 upperLeft =
        frame.transformPoint(engine::Vec3(mesh.vertices[4].position, 0.0f));
    const engine::Vec3 lowerRight =
        frame.transformPoint(engine::Vec3(mesh.vertices[6].position, 0.0f));
    // The play interface is drawn on screen overlays: world is screen.
    const engine::Vec2 min(upperLeft.x, lowerRight.y);
    const engine::Vec2 max(lowerRight.x, upperLeft.y);
    return engine::UiRect{min, max - min};
}

void TutorialPlay::TapAt(engine::Vec2 point, int frames) {
    using Phase = engine::PointerInput::Phase;
    engine().input().feedPointer({engine::kMousePointerId, Phase::Down, point});
    Step(frames);
    engine().input().feedPointer({engine::kMousePointerId, Phase::Up, point});
    Step();
}

void TutorialPlay::PlayStep() {
    const int step = State().tip_Index;
    if (step == ReadWelcome) {
        Click(kTipsButton);
        return;
    }
    const std::optional<engine::UiRect> hole = Hole();
    ASSERT_TRUE(hole) << "step " << step << " shows no hole";
    // Steps whose hole is over the fire button.
    const bool fires = step == PlacePaper || step == PlaceAlly || step == ShootMainGun;
    // A shot is held a few frames, as a thumb does.
    TapAt(hole->center(), fires ? 6 : 1);
    if (step == ClosePickerForPaper || step == ClosePickerForAlly || step == TakeMainGun) {
        // The gun the step needs comes to hand: the placement gun after the
        // picker closes, the main gun after its holster animation.
        Simulate(1.5f);
    }
}

void TutorialPlay::PlayUntil(int step) {
    for (int played = 0; played < 13 && State().tip_Index != step; ++played) {
        PlayStep();
    }
    ASSERT_EQ(State().tip_Index, step);
}

}  // namespace testing_support
