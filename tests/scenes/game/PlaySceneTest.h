#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "tests/support/SceneTest.h"

namespace game {
class SandboxMgr;
struct GameState;
}  // namespace game

namespace testing_support {

// The real play scene "Game", opened as `--scene Game` opens it, by default
// with the tutorial already done, and played through its controls only.
class PlaySceneTest : public SceneTest {
protected:
    static constexpr std::string_view kControls = "GameCanvas/CharacterControls";
    static constexpr std::string_view kLookPad = "GameCanvas/CharacterControls/CharacterLook";
    static constexpr std::string_view kFire =
        "GameCanvas/CharacterControls/CharacterLook/Shoot_Btn";
    static constexpr std::string_view kPicker = "GameCanvas/SandboxPopup/Window";

    // Opens the scene and waits for its navigation mesh; unless
    // `tutorialDone` is false the stored tutorial flag is cleared first.
    void OpenPlayScene(bool tutorialDone = true);

    // The path of a control of the character's set ("MainGun").
    static std::string Control(std::string_view name);

    engine::GameObject& Player();
    engine::Vec3 PlayerPosition();
    // Which way the character faces, as its forward on the ground.
    engine::Vec3 PlayerForward();

    // Holds the move joystick pushed by `pixels` for `seconds`.
    void Walk(engine::Vec2 pixels, float seconds);
    // From the spawn point, facing ahead: walks up to the plaza's gate on
    // the W key and flies over it on the jetpack, beyond the plaza's edge,
    // where the character falls to its death in some 15 seconds.
    void FlyOffThePlaza();
    // Turns the view by sliding a finger sideways over the look pad, at most
    // 10 pixels a frame (which turns 0.6 degrees a pixel at 60 frames a
    // second) and in strokes short enough to stay on the pad.
    void Turn(float pixels);
    // Opens the picker, shows `page` ("Enemies"), picks its entry `index`
    // and closes the picker.
    void Pick(std::string_view page, int index);
    // Holds the fire button for `seconds`.
    void Fire(float seconds);
    // With the placement gun in hand, places `count` of the picked entry in
    // a fan ahead, turning `turn` pixels between shots so that each stands
    // on open ground; each shot must place one.
    void PlaceFan(int count, float turn = 40.0f);

    // Shows the test panel (F9), presses its button `button` ("Place2") and
    // hides the panel again.
    void TestPanel(std::string_view button);

    game::SandboxMgr& Sandbox();
    // What the world keeps across loads: the tutorial's step, the fuel...
    game::GameState& State();
};

}  // namespace testing_support
