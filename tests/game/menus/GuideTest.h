#pragma once

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameState.h"
#include "game/menus/GuideMask.h"
#include "game/menus/GuideMgr.h"
#include "tests/support/EngineTest.h"

namespace game {
class Camera_Rotation;
}

namespace testing_support {

// A mask that counts how often its mesh is built.
class CountingGuideMask : public game::GuideMask {
public:
    int builds = 0;

protected:
    void populateMesh(engine::UiMesh& mesh) override {
        ++builds;
        GuideMask::populateMesh(mesh);
    }
};

// A screen canvas at the reference resolution (canvas units are screen
// pixels), the tutorial's seven controls as clickable buttons, the mask over
// the whole screen on top of them, the hand, thirteen tip panels and a camera rig, and the
// guide wired to all of them.
class GuideTest : public EngineTest {
protected:
    GuideTest();

    // The tutorial's step and guiding flag, which the world keeps.
    game::GameState& State() { return game::GameState::of(world().services()); }

    // A rectangle under `parent` (the canvas when none) whose lower-left
    // corner sits at `lowerLeft` of the parent's lower-left corner.
    engine::RectTransform& Panel(const std::string& name, engine::Vec2 lowerLeft, engine::Vec2 size,
                                 engine::RectTransform* parent = nullptr);
    // A clickable 150 x 80 control of the tutorial, by its object name.
    engine::RectTransform& Control(const std::string& name, engine::Vec2 lowerLeft);
    // How often the control of that name was clicked.
    int Clicks(const std::string& name) const;
    // A press and release at `point`, one frame each.
    void Tap(engine::Vec2 point);
    // The lower-right corner of a control, where the hand points.
    static engine::Vec3 Corner(const engine::RectTransform& rect);

    engine::RectTransform& canvasRect;
    engine::Canvas& canvas;
    std::array<engine::RectTransform*, 7> controls{};
    CountingGuideMask* mask = nullptr;
    engine::RectTransform* hand = nullptr;
    game::Camera_Rotation* camera = nullptr;
    game::GuideMgr* guide = nullptr;

private:
    std::array<int, 7> clicks_{};
};

}  // namespace testing_support
