/*
 * Drives the play scene for its tests through simulated touches and keys, and reads the results
 * back from the scene's objects and services. OpenPlayScene comes first, since the other helpers
 * look up objects that exist only once the scene runs. Gestures press, let frames pass and then
 * release, so each helper leaves its finger or key up for the next.
 */
#include "tests/scenes/game/PlaySceneTest.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/nav/NavigationService.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"
#include "game/sandbox/SandboxMgr.h"
#include "scenes/GameScenes.h"

namespace testing_support {

void PlaySceneTest::OpenPlayScene(bool tutorialDone) {
    // Stored before the scene starts, so the value is already there when the scene's code first
    // runs.
    if (tutorialDone) {
        engine().store().setInt("Guide", 0);
    }
    scenes::registerScenes(scenes());
    scenes::startGame(scenes(), world(), scenes().buildIndexOf("Game"));
    Step();
    ASSERT_EQ(scenes().activeSceneName(), "Game");
    // The wait for the navigation mesh is bounded by real time, not by a frame count, so a mesh
    // that never comes fails the test instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!engine().navigation().navMesh() && std::chrono::steady_clock::now() < giveUp) {
        Step();
    }
    ASSERT_NE(engine().navigation().navMesh(), nullptr);
}

std::string PlaySceneTest::Control(std::string_view name) {
    return std::string(kControls) + "/" + std::string(name);
}

engine::GameObject& PlaySceneTest::Player() {
    return *Object("Player");
}

engine::Vec3 PlaySceneTest::PlayerPosition() {
    return Player().transform().position();
}

engine::Vec3 PlaySceneTest::PlayerForward() {
    const engine::Vec3 forward = Player().transform().forward();
    // Flattened first, so a view tilted up or down still gives a level direction of length one; a
    // view straight up or down would leave nothing to normalize.
    return glm::normalize(engine::Vec3(forward.x, 0.0f, forward.z));
}

void PlaySceneTest::Walk(engine::Vec2 pixels, float seconds) {
    constexpr int32_t kFinger = 1;
    Press(Control("MoveJoystick"), kFinger);
    DragBy(pixels, 5, kFinger);
    Simulate(seconds);
    Release(kFinger);
}

void PlaySceneTest::FlyOffThePlaza() {
    // W stays held for all 13 seconds, and the energy control for 1.5 of them from the ninth.
    engine().input().pressKey(engine::Key::W);
    Simulate(9.0f);
    Press(Control("Energy"));
    Simulate(1.5f);
    Release();
    Simulate(2.5f);
    engine().input().releaseKey(engine::Key::W);
}

void PlaySceneTest::Turn(float pixels) {
    constexpr int32_t kFinger = 2;
    constexpr float kMostPerFrame = 10.0f;
    // A finger slides at most this far in one stroke, so it stays on the pad.
    constexpr float kStroke = 150.0f;
    // A turn of 310 pixels becomes strokes of 150, 150 and 10 over 15, 15 and 1 frames. The last
    // stroke takes exactly what remains, so the loop ends on zero.
    while (std::abs(pixels) > 0.0f) {
        const float stroke = std::clamp(pixels, -kStroke, kStroke);
        pixels -= stroke;
        Press(kLookPad, kFinger);
        const int frames =
            std::max(1, static_cast<int>(std::ceil(std::abs(stroke) / kMostPerFrame)));
        DragBy({stroke, 0.0f}, frames, kFinger);
        // The view turns by the pad's input of the frame before, so the
        // finger rests a frame before it lifts.
        Step();
        Release(kFinger);
    }
}

void PlaySceneTest::Pick(std::string_view page, int index) {
    Click(Control("Sandbox_Btn"));
    Click(std::string(kPicker) + "/" + std::string(page));
    Click(std::string(kPicker) + "/" + std::string(page) + "Page/SelectItem (" +
          std::to_string(index) + ")");
    Click(std::string(kPicker) + "/Close_Btn");
    // Showing a page may have begun a change of weapon: let it end.
    Simulate(1.2f);
}

void PlaySceneTest::Fire(float seconds) {
    Press(kFire);
    Simulate(seconds);
    Release();
}

void PlaySceneTest::PlaceFan(int count, float turn) {
    for (int i = 0; i < count; ++i) {
        // Counted afresh for each shot, so one refused placement fails only its own check. The
        // turn after it aims the next shot at a new spot.
        const size_t before = Sandbox().allItems.size();
        Fire(0.1f);
        Simulate(0.3f);
        EXPECT_EQ(Sandbox().allItems.size(), before + 1) << "shot " << i;
        Turn(turn);
    }
}

void PlaySceneTest::TestPanel(std::string_view button) {
    // The frame between press and release lets the game see the key go down. F9 is typed once
    // before the click and once after it, to show the panel and put it away.
    const auto typeF9 = [this] {
        engine().input().pressKey(engine::Key::F9);
        Step();
        engine().input().releaseKey(engine::Key::F9);
    };
    typeF9();
    Click("CheatCanvas/Panel/" + std::string(button));
    typeF9();
}

game::SandboxMgr& PlaySceneTest::Sandbox() {
    return *game::SandboxMgr::Instance.in(world().services());
}

game::GameState& PlaySceneTest::State() {
    return game::GameState::of(world().services());
}

}  // namespace testing_support
