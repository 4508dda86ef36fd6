#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "game/player/LookJoystick.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/BeamWeapon.h"
#include "game/vehicles/Turret.h"
#include "tests/app/PlayWindowTest.h"

namespace testing_support {
namespace {

constexpr std::string_view kControls = "GameCanvas/CharacterControls";
constexpr std::string_view kEnter = "GameCanvas/CharacterControls/Enter";

// A click that closes a popup over the look pad, or boards the turret whose
// pad then lies under the mouse, arriving through the window as SDL events.
class WindowClickTest : public PlayWindowTest {
protected:
    void SetUp() override {
        PlayWindowTest::SetUp();
        auto* pad =
            Object(std::string(kControls) + "/CharacterLook")->getComponent<game::LookJoystick>();
        pad->shootDownEvent.add([this] { characterFires = true; });
        pad->shootUpEvent.add([this] { characterFires = false; });
    }

    // The mouse's press and release at the control's centre, in the same
    // frame or a frame apart; or a finger's quick tap.
    enum class Way { QuickClick, HeldClick, QuickTap };
    void PressBy(Way way, std::string_view path) {
        const engine::Vec2 at = ScreenRect(path).center();
        if (way == Way::QuickTap) {
            Finger(SDL_FINGERDOWN, at);
            Finger(SDL_FINGERUP, at);
        } else {
            Mouse(SDL_MOUSEBUTTONDOWN, at);
            if (way == Way::HeldClick) {
                Run(2);
            }
            Mouse(SDL_MOUSEBUTTONUP, at);
        }
        Run(1);
    }

    // Walks on the stick from before the plaza's turret into its volume,
    // unless the character is there already (where leaving puts it).
    void ComeToTurret() {
        if (Shows(kEnter)) {
            return;
        }
        engine::Transform& player = Object("Player")->transform();
        player.setPosition({-3.0f, 0.01f, 2.0f});
        player.setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        Run(2);
        const engine::Vec2 stick = ScreenRect(std::string(kControls) + "/MoveJoystick").center();
        Finger(SDL_FINGERDOWN, stick);
        Finger(SDL_FINGERMOTION, stick + engine::Vec2(0.0f, kWindow.y / 6.0f));
        // Each run of the loop starts its clock afresh: a few frames a run
        // keep the game's time near the wall clock's.
        for (int run = 0; run < 40 && !Shows(kEnter); ++run) {
            Run(5);
        }
        Finger(SDL_FINGERUP, stick);
        Run(2);
    }

    static void TypeE() {
        Key(SDL_KEYDOWN, SDL_SCANCODE_E);
        Key(SDL_KEYUP, SDL_SCANCODE_E);
    }

    game::Turret& PlazaTurret() { return *Object("Turret0")->getComponent<game::Turret>(); }

    bool characterFires = false;
};

TEST_F(WindowClickTest, AClickThatClosesAPopupOrBoardsTheTurretNeverFires) {
    struct Case {
        std::string_view what;
        std::function<void()> before;
        std::string control;
        std::function<bool()> fires;
    };
    const auto openBy = [this](std::string_view control) {
        return [this, control] {
            PressBy(Way::HeldClick, std::string(kControls) + "/" + std::string(control));
        };
    };
    const auto character = [this] { return characterFires; };
    const Case cases[] = {
        {"closing the picker", openBy("Sandbox_Btn"), "GameCanvas/SandboxPopup/Window/Close_Btn",
         character},
        {"closing the settings", openBy("Setting"),
         "GameCanvas/SettingPopup/Window/Buttons/SettingClose", character},
        {"boarding the turret", [this] { ComeToTurret(); }, std::string(kEnter),
         [this] { return PlazaTurret().weapon->shooting; }},
    };
    for (const Way way : {Way::QuickClick, Way::HeldClick, Way::QuickTap}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (way == Way::QuickClick  ? " by a quick click"
                                                : way == Way::HeldClick ? " by a held click"
                                                                        : " by a quick tap"));
            c.before();
            ASSERT_TRUE(Shows(c.control));
            const size_t placed =
                game::SandboxMgr::Instance.in(world().services())->allItems.size();
            PressBy(way, c.control);
            EXPECT_FALSE(Shows(c.control)) << "the click did not reach the control";
            EXPECT_FALSE(c.fires());
            Run(20);
            EXPECT_EQ(game::SandboxMgr::Instance.in(world().services())->allItems.size(), placed)
                << "a target was placed";
            // A fire that stuck would reach into the next case.
            if (PlazaTurret().driving) {
                TypeE();
                Run(2);
            }
            if (characterFires) {
                PressBy(Way::HeldClick, std::string(kControls) + "/CharacterLook");
            }
        }
    }
}

}  // namespace
}  // namespace testing_support
