/*
 * Drives the cheat panel's two operations, teleporting the character to a listed place and arming
 * a weapon by id, and checks the refusals when something they need is absent. The fixture makes
 * only the panel; Toasts() and APlayer() add the toast panel and the character on request, so a
 * test can leave either out. Positions are checked through ExpectAt and toasts through Toast(),
 * while refusals are read from the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/core/MessageMgr.h"
#include "game/menus/CheatTool.h"
#include "game/player/Character.h"
#include "game/weapons/Weapon.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec3;

// The test panel with a character standing on a floor in a real physics
// world (ten weapon slots, ids 0 to 9), and the toast panel.
class CheatToolTest : public testing_support::EngineTest {
protected:
    CheatToolTest() {
        cheat = &world().createObject("CheatCanvas").addComponent<game::CheatTool>();
    }

    // Builds the toast panel with its content hidden, so that Toast() gives an empty string until
    // a message is really shown.
    void Toasts() {
        engine::GameObject& manager = world().createObject("ToastCanvas");
        engine::GameObject& content = world().createObject("Content", &manager.transform());
        auto& label =
            world().createObject("Message", &content.transform()).addComponent<engine::Text>();
        content.setActive(false);
        toasts = &manager.addComponent<game::MessageMgr>();
        toasts->content = content;
        toasts->message = label;
    }

    // The character needs a real controller because the teleport has to work together with it.
    // Each weapon's id equals its index in the list, so weapons[n] is the weapon a cheat with id n
    // should arm. The final Step() lets the components start before the test uses them.
    game::Character& APlayer() {
        world().createObject("Floor").addComponent<engine::BoxCollider>().setSize(
            {20.0f, 1.0f, 20.0f});
        engine::GameObject& body = world().createObject("Character");
        body.transform().setPosition({0.0f, 1.5f, 0.0f});
        body.addComponent<engine::CharacterController>();
        auto& player = body.addComponent<game::Character>();
        for (int slot = 0; slot < 10; ++slot) {
            engine::GameObject& gun =
                world().createObject("Gun" + std::to_string(slot), &body.transform());
            auto& weapon = gun.addComponent<game::Weapon>();
            weapon.id = slot;
            player.weapons.push_back(weapon);
        }
        Step();
        return player;
    }

    // A hidden panel counts as no toast, whatever text its label still holds. Toasts() must have
    // run first.
    std::string Toast() const {
        return toasts->content->activeSelf() ? toasts->message->text() : std::string();
    }

    game::CheatTool* cheat = nullptr;
    game::MessageMgr* toasts = nullptr;
};

// The tolerance leaves room for float rounding: near 1500, the largest coordinate used here,
// neighbouring floats lie about 0.00012 apart.
void ExpectAt(const engine::GameObject& object, const Vec3& expected) {
    const Vec3 at = object.transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
}

TEST_F(CheatToolTest, EachPlaceTeleportsTheCharacterAndShowsItsToast) {
    Toasts();
    game::Character& player = APlayer();
    struct Case {
        int index;
        Vec3 position;
        const char* toast;
    };
    const Case cases[] = {
        {0, {5.0f, 0.5f, 0.0f}, "当前位置：出生点"},
        {1, {250.0f, 143.0f, 475.0f}, "当前位置：太空航母"},
        {2, {-598.0f, 357.0f, 434.0f}, "当前位置：星球内部"},
        {3, {-1500.0f, 432.0f, -150.0f}, "当前位置：太空星舰"},
    };
    // The places are added in table order, so a case's index is also its position in the panel's
    // list.
    for (const Case& c : cases) {
        cheat->places.push_back({c.position, c.toast});
    }
    auto* mover = player.gameObject().getComponent<engine::CharacterController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        cheat->Position_Cheat(c.index);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_TRUE(mover->enabled());
        // The mover carries on from the new place, not from the old one.
        Step();
        ExpectAt(player.gameObject(), c.position);
        // One unit along z from the new place. A controller that still remembered the old position
        // would jump back here, even though the transform looked right before the move.
        mover->move({0.0f, 0.0f, 1.0f});
        ExpectAt(player.gameObject(), c.position + Vec3(0.0f, 0.0f, 1.0f));
    }

    // Any other index moves nothing and shows nothing new.
    toasts->content->setActive(false);
    const Vec3 before = player.transform().position();
    // With four places listed, 4 is the first index past the end and -1 lies before the start. The
    // toast was hidden by hand above, so even a repeated message would be noticed.
    for (int index : {4, -1}) {
        cheat->Position_Cheat(index);
        ExpectAt(player.gameObject(), before);
        EXPECT_EQ(Toast(), "");
        EXPECT_TRUE(mover->enabled());
    }
}

TEST_F(CheatToolTest, IdsUpToSixArmTheMainWeaponAndHigherOnesTheOtherWeapon) {
    game::Character& player = APlayer();
    cheat->Weapon_Cheat(3);
    EXPECT_EQ(player.MainWeapon(), player.weapons[3].get());
    EXPECT_EQ(player.CurrentWeapon(), player.weapons[3].get());
    // 6 is the last id that goes to the main weapon; 7, used further down, is the first that goes
    // to the other one.
    cheat->Weapon_Cheat(6);
    EXPECT_EQ(player.CurrentWeapon(), player.weapons[6].get());

    cheat->Weapon_Cheat(9);
    EXPECT_EQ(player.OtherWeapon(), player.weapons[9].get());
    EXPECT_EQ(player.CurrentWeapon(), player.weapons[9].get());
    cheat->Weapon_Cheat(7);
    EXPECT_EQ(player.CurrentWeapon(), player.weapons[7].get());
    // Arming the other weapon makes it current but leaves the main one from the earlier press in
    // its slot.
    EXPECT_EQ(player.MainWeapon(), player.weapons[6].get());

    // A slot the character does not have gives no weapon and no switch.
    cheat->Weapon_Cheat(12);
    // The refusal has to come before anything is assigned: the other weapon stays the one from
    // slot 7 and does not become null.
    EXPECT_EQ(player.OtherWeapon(), player.weapons[7].get());
    EXPECT_EQ(player.CurrentWeapon(), player.weapons[7].get());
    EXPECT_EQ(log.count("CheatTool: Weapon_Cheat(12): the character has no weapon in slot 12; "
                        "nothing done"),
              1u);
}

TEST_F(CheatToolTest, WithoutACharacterOrAToastManagerAPressLogsOneLine) {
    Toasts();
    cheat->Weapon_Cheat(3);
    cheat->Position_Cheat(2);
    EXPECT_EQ(
        log.count("CheatTool: Weapon_Cheat(3): there is no character in this scene; nothing done"),
        1u);
    EXPECT_EQ(log.count("CheatTool: Position_Cheat(2): there is no character in this scene; "
                        "nothing done"),
              1u);
    EXPECT_EQ(Toast(), "");
    log.clear();

    // A character but no toasts: the teleport waits for both.
    world().destroy(toasts->gameObject());
    // Lets the destruction take effect before the character arrives. `toasts` must not be used
    // from here on, Toast() included.
    Step();
    game::Character& player = APlayer();
    log.clear();
    const Vec3 before = player.transform().position();
    cheat->Position_Cheat(1);
    // The toast manager has to be looked for before the move; a teleport that found out afterwards
    // would leave the character at place 1.
    ExpectAt(player.gameObject(), before);
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"CheatTool: Position_Cheat(1): there is no toast manager in "
                                       "this scene; nothing done"});
}

}  // namespace
