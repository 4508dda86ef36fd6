#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "game/player/Character.h"
#include "game/player/LookJoystick.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/BeamWeapon.h"
#include "game/vehicles/Turret.h"
#include "game/weapons/Weapon.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

namespace {

using engine::Key;
using Phase = engine::PointerInput::Phase;

// The ways a player presses a control: the mouse or a finger, quick (down
// and up before the next frame) or held over frames, and the mouse going
// down on the control in the frame in which the control's key presses it.
enum class Way { QuickMouse, HeldMouse, QuickFinger, HeldFinger, MouseWithKey };

const char* NameOf(Way way) {
    switch (way) {
        case Way::QuickMouse:
            return "quick mouse click";
        case Way::HeldMouse:
            return "held mouse click";
        case Way::QuickFinger:
            return "quick tap";
        case Way::HeldFinger:
            return "held tap";
        case Way::MouseWithKey:
            return "mouse down with the key";
    }
    return "";
}

// The play scene, where a control that closes a popup over a look pad, or
// swaps one pad for another, is pressed.
class ControlPressTest : public testing_support::PlayVehicleTest {
protected:
    static constexpr int32_t kFinger = 1;

    void PressBy(Way way, std::string_view path, Key key) {
        switch (way) {
            case Way::QuickMouse:
                QuickClick(path);
                break;
            case Way::HeldMouse:
                Click(path);
                break;
            case Way::QuickFinger:
                QuickClick(path, kFinger);
                break;
            case Way::HeldFinger:
                Press(path, kFinger);
                Release(kFinger);
                break;
            case Way::MouseWithKey: {
                const engine::Vec2 at = ScreenRect(path).center();
                engine::Input& input = engine().input();
                input.feedPointer({engine::kMousePointerId, Phase::Down, at});
                input.pressKey(key);
                Step();
                input.feedPointer({engine::kMousePointerId, Phase::Up, at});
                input.releaseKey(key);
                Step();
                break;
            }
        }
    }

    void SetUp() override {
        PlayVehicleTest::SetUp();
        // The character's fire button as its listeners hear it.
        auto* pad = Object(kLookPad)->getComponent<game::LookJoystick>();
        pad->shootDownEvent.add([this] { characterFires_ = true; });
        pad->shootUpEvent.add([this] { characterFires_ = false; });
    }

    // Into the turret's volume, unless the character is there already
    // (where leaving the turret puts it).
    void ComeToTurret() {
        if (!Shows(kEnter)) {
            WalkUpToTurret();
        }
    }

    bool CharacterFires() const { return characterFires_; }
    bool TurretFires() { return PlazaTurret().weapon->shooting; }

private:
    bool characterFires_ = false;
};

// A press that a control takes is that control's alone, however quickly it
// is let go: the pad that lies under the pointer once the control has acted
// neither fires nor places a target (the placement gun is in hand).
TEST_F(ControlPressTest, AControlThatClosesAPopupOrSwapsThePadsNeverAlsoFires) {
    struct Case {
        std::string_view what;
        std::function<void()> before;
        std::string control;
        Key key;
        // The fire that the press must not start.
        std::function<bool()> fires;
    };
    const std::string picker = std::string(kPicker) + "/Close_Btn";
    const std::string settings = "GameCanvas/SettingPopup/Window/Buttons/SettingClose";
    const auto character = [this] { return CharacterFires(); };
    const auto turret = [this] { return TurretFires(); };
    const Case cases[] = {
        {"closing the picker", [&] { Click(Control("Sandbox_Btn")); }, picker, Key::Tab, character},
        {"closing the settings", [&] { Click(Control("Setting")); }, settings, Key::Escape,
         character},
        {"boarding the turret", [&] { ComeToTurret(); }, std::string(kEnter), Key::E, turret},
        {"leaving the turret",
         [&] {
             ComeToTurret();
             Click(kEnter);
         },
         std::string(kTurretExit), Key::E, character},
    };
    for (const Way way :
         {Way::QuickMouse, Way::HeldMouse, Way::QuickFinger, Way::HeldFinger, Way::MouseWithKey}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " by " + NameOf(way));
            c.before();
            ASSERT_TRUE(Shows(c.control));
            const size_t placed = Sandbox().allItems.size();
            PressBy(way, c.control, c.key);
            EXPECT_FALSE(Shows(c.control)) << "the control was not pressed";
            EXPECT_FALSE(c.fires());
            Simulate(0.5f);
            EXPECT_EQ(Sandbox().allItems.size(), placed) << "a target was placed";
            // A fire that stuck would reach into the next case.
            if (PlazaTurret().driving) {
                Click(kTurretExit);
            }
            if (CharacterFires()) {
                Press(kLookPad, kFinger);
                Release(kFinger);
            }
        }
    }
}

// The fire held on the character's pad while E boards the turret: the
// pad, hidden, lets go, so the fire neither passes to the turret nor waits
// for the character's return.
TEST_F(ControlPressTest, AFireHeldWhileTheKeyBoardsTheTurretLetsGoWithItsPad) {
    struct Case {
        std::string_view what;
        int32_t finger;
        std::string_view control;
    };
    const Case cases[] = {
        {"the mouse on the pad", 0, kLookPad},
        {"a finger on the fire button", kFinger, kFire},
    };
    engine::Input& input = engine().input();
    const auto typeE = [&] {
        input.pressKey(Key::E);
        Step();
        input.releaseKey(Key::E);
        Step();
    };
    // The rifle, whose muzzle flashes at every shot.
    Click(Control("MainGun"));
    Simulate(1.2f);
    const game::Weapon& rifle = *game::Character::Instance.in(world().services())->CurrentWeapon();
    ASSERT_EQ(rifle.type, game::WEAPON_TYPE::MAIN);
    const auto flashesIn = [&](float seconds) {
        int frames = 0;
        for (float time = 0.0f; time < seconds; time += kFrameTime) {
            Step();
            frames += rifle.flash->activeSelf() ? 1 : 0;
        }
        return frames;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComeToTurret();
        Press(c.control, c.finger);
        ASSERT_TRUE(CharacterFires());
        typeE();
        ASSERT_TRUE(PlazaTurret().driving);
        EXPECT_FALSE(CharacterFires());
        Release(c.finger);
        EXPECT_FALSE(TurretFires());
        typeE();
        ASSERT_FALSE(PlazaTurret().driving);
        EXPECT_EQ(flashesIn(1.0f), 0) << "the rifle fired by itself";
        EXPECT_FALSE(CharacterFires());
    }
}

}  // namespace
