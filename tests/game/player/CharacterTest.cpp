/*
 * Checks the player character's health, death, weapon changes and firing, on the scene that
 * PlayerTest sets up. Most tests call Settle() first and then drive the character directly. A
 * weapon change has two stages: Switch_Weapon() starts the holster, and the end of the holster
 * clip swaps the weapons and updates the labels. Tests either let the clip play or call
 * AnimationEndedHolster() themselves to skip the wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/player/Character.h"
#include "tests/game/player/PlayerTest.h"

namespace {

using game::Character;
using game::Weapon;

class CharacterTest : public testing_support::PlayerTest {
protected:
    // True between the start of a weapon change and the end of its holster clip.
    bool Holstered() const { return animator->getBool("Holstered"); }
    // Death needs both signs: the character's object is switched off and the third popup is open.
    bool Dead() const {
        return !character->gameObject().activeSelf() && canvas->popups[2]->activeSelf();
    }
    // Looks up the copy made from the death template by name; null as long as there is none.
    engine::GameObject* Remains() { return world().find("Remains(Clone)"); }
};

TEST_F(CharacterTest, StartsWithThePlacementGunAndItsHealthShown) {
    Settle();
    EXPECT_EQ(Character::Instance.in(world().services()), character);
    EXPECT_EQ(canvas->health_Player->text(), "100");
    EXPECT_EQ(character->CurrentWeapon(), gravy);
    EXPECT_EQ(character->MainWeapon(), slots[1]);
    EXPECT_EQ(character->OtherWeapon(), slots[7]);
}

TEST_F(CharacterTest, ABlowBelowZeroShowsTheValueKillsAndLaterBlowsChangeNothing) {
    Settle();
    character->health = 20.0f;
    character->Hurt(30.0f);
    // Health isn't clamped: 20 - 30 is shown as -10.
    EXPECT_EQ(canvas->health_Player->text(), "-10");
    EXPECT_TRUE(Dead());
    for (const auto& controls : canvas->controls) {
        EXPECT_FALSE(controls->activeSelf());
    }
    EXPECT_TRUE(log.contains("changeState3"));
    ASSERT_NE(Remains(), nullptr);
    EXPECT_TRUE(Remains()->activeSelf());
    EXPECT_EQ(Remains()->transform().position(), character->transform().position());

    // Were the dead still hurt, health would fall to -15 here.
    character->Hurt(5.0f);
    EXPECT_FLOAT_EQ(character->health, -10.0f);
    EXPECT_EQ(canvas->health_Player->text(), "-10");
}

TEST_F(CharacterTest, FallingOutOfTheWorldKillsAtFullHealth) {
    Settle();
    // The fall kills by position alone, so health stays at 100 and no blow is involved.
    character->transform().setPosition({0.0f, -1000.0f, 0.0f});
    Step();
    EXPECT_TRUE(Dead());
    EXPECT_FLOAT_EQ(character->health, 100.0f);
}

TEST_F(CharacterTest, WithoutADeathTemplateTheDeathIsLoggedAndStillHappens) {
    character->deathObj = engine::Template();
    Settle();
    // The blow takes health from 100 to exactly 0, which is already enough to kill.
    character->Hurt(100.0f);
    EXPECT_TRUE(Dead());
    EXPECT_TRUE(log.contains("Character on \"Player\": the field deathObj is not set"));
}

TEST_F(CharacterTest, AHurtShakesThePadOnlyWithVibrationOn) {
    Settle();
    // Requests are compared with this count, so rumbles from before the test don't matter.
    const size_t before = engine().input().rumbleRequests();
    character->Hurt(1.0f);
    EXPECT_EQ(engine().input().rumbleRequests(), before + 1);
    engine().store().setInt("Vibration", 0);
    character->Hurt(1.0f);
    EXPECT_EQ(engine().input().rumbleRequests(), before + 1);
}

TEST_F(CharacterTest, StandingInFireCostsOneEveryHalfSecondAfterTheRemainder) {
    Settle();
    // Time in the fire adds up to 0.45 s, then 0.55 s and 1.05 s. The burns fall at 0.5 s and 1.0
    // s, which leaves a remainder of about 0.05 s.
    character->Flaming(true);
    Simulate(0.45f);
    EXPECT_FLOAT_EQ(character->health, 100.0f);
    Simulate(0.1f);
    EXPECT_FLOAT_EQ(character->health, 99.0f);
    Simulate(0.5f);
    EXPECT_FLOAT_EQ(character->health, 98.0f);
    // Out of the fire the remainder waits: the next burn comes half a second
    // after the last one, counting only the time in the fire.
    character->Flaming(false);
    // If these 0.2 s counted, the next check would already see a burn, at 0.05 + 0.2 + 0.4 = 0.65
    // s. Without them the time in the fire is 0.45 s there, and 0.6 s after the last wait.
    Simulate(0.2f);
    character->Flaming(true);
    Simulate(0.4f);
    EXPECT_FLOAT_EQ(character->health, 98.0f);
    Simulate(0.15f);
    EXPECT_FLOAT_EQ(character->health, 97.0f);
}

TEST_F(CharacterTest, GetWeaponTakesTheHighestMainSlotWithTheIdOrSlotOne) {
    // Slots 2 and 5 share an id, and the higher slot wins. Ids found only in slots 7 and 0 fall
    // back to slot 1.
    slots[2]->id = 7;
    slots[5]->id = 7;
    slots[7]->id = 8;  // not a main slot
    slots[0]->id = 9;  // nor is slot 0
    EXPECT_EQ(character->GetWeapon(7), slots[5]);
    EXPECT_EQ(character->GetWeapon(8), slots[1]);
    EXPECT_EQ(character->GetWeapon(9), slots[1]);
    EXPECT_EQ(character->GetWeapon(103), slots[3]);
}

TEST_F(CharacterTest, DrawingTheMainWeaponHolstersThenShowsItAndItsAmmunition) {
    // Only a weapon without cheat shows its real amount; a cheat weapon would show the infinity
    // sign.
    slots[1]->cheat = false;
    slots[1]->amount = 25;
    Settle();
    // Shown by hand first, so that the check below proves the switch hides it.
    canvas->gravyBtn->setActive(true);
    character->Switch_Weapon(1);
    EXPECT_FALSE(canvas->gravyBtn->activeSelf());
    EXPECT_TRUE(Holstered());
    // The holster clip's end event completes the change.
    Simulate(kHolsterSeconds + 0.1f);
    EXPECT_FALSE(Holstered());
    EXPECT_EQ(character->CurrentWeapon(), slots[1]);
    EXPECT_TRUE(slots[1]->gameObject().activeSelf());
    EXPECT_FALSE(gravy->gameObject().activeSelf());
    EXPECT_FALSE(slots[7]->gameObject().activeSelf());
    EXPECT_EQ(canvas->amount->text(), "25");
    EXPECT_EQ(canvas->mainIcon->sprite(), slots[1]->icon);

    // Already in hand: nothing happens, not even the holster.
    canvas->gravyBtn->setActive(true);
    character->Switch_Weapon(1);
    EXPECT_FALSE(Holstered());
    EXPECT_TRUE(canvas->gravyBtn->activeSelf());
}

TEST_F(CharacterTest, TheOtherWeaponAlwaysHolstersAndCheatWeaponsShowInfinity) {
    Settle();
    // The second round starts with slot 7 already in hand and must holster again, unlike the main
    // weapon, where a repeated switch does nothing.
    for (int time = 0; time < 2; ++time) {
        character->Switch_Weapon(2);
        EXPECT_TRUE(Holstered()) << time;
        character->AnimationEndedHolster();
        EXPECT_FALSE(Holstered());
    }
    EXPECT_EQ(character->CurrentWeapon(), slots[7]);
    EXPECT_EQ(canvas->amount->text(), "∞");
}

TEST_F(CharacterTest, BackToThePlacementGunTheLabelsKeepThePreviousWeapon) {
    Settle();
    character->Switch_Weapon(0);  // already in hand
    EXPECT_FALSE(Holstered());
    slots[1]->cheat = false;
    slots[1]->amount = 12;
    character->Switch_Weapon(1);
    character->AnimationEndedHolster();
    // Hidden by hand so that the next switch has to show it. The button changes at once, while the
    // weapons swap only when the holster ends.
    canvas->gravyBtn->setActive(false);
    character->Switch_Weapon(0);
    EXPECT_TRUE(canvas->gravyBtn->activeSelf());
    character->AnimationEndedHolster();
    EXPECT_TRUE(gravy->gameObject().activeSelf());
    EXPECT_FALSE(slots[1]->gameObject().activeSelf());
    // The label still has slot 1's 12 rounds, as returning to this gun doesn't rewrite it.
    EXPECT_EQ(canvas->amount->text(), "12");
}

// A shot restarts the weapon's cool-down; holding the button fires whenever it is over.
TEST_F(CharacterTest, HoldingFireShootsWheneverTheWeaponIsReadyAndReleasingStops) {
    Weapon& special = *slots[7];
    special.type = game::WEAPON_TYPE::OTHER;
    special.shootInterval = 0.25f;
    Settle();
    character->Switch_Weapon(2);
    character->AnimationEndedHolster();
    // Set by hand here; otherwise the reload clip's end event sets it, as the last test shows.
    special.CanShoot = true;
    // Counts shots through the cool-down: currentTime falls from frame to frame and jumps up when
    // a shot restarts it, so each rise is one shot.
    auto shotsIn = [&](float seconds) {
        int shots = 0;
        float last = special.currentTime;
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameTime); ++frame) {
            Step();
            shots += special.currentTime > last ? 1 : 0;
            last = special.currentTime;
        }
        return shots;
    };
    EXPECT_EQ(shotsIn(0.5f), 0) << "not held";
    character->ShootState(true);
    // One second at an interval of 0.25 s gives 4 shots.
    EXPECT_EQ(shotsIn(1.0f), 4);
    character->ShootState(false);
    EXPECT_EQ(shotsIn(1.0f), 0);
}

TEST_F(CharacterTest, TheReloadAndMagazineEventsReachTheWeaponInHand) {
    Settle();
    // Cleared first, so that only the reload event can make it true again. The events go to the
    // animator's object by name, so renaming a handler breaks them without a compile error; for
    // the other three the test checks only that something receives them.
    gravy->CanShoot = false;
    animator->gameObject().sendMessage("OnAnimationEndedReload");
    EXPECT_TRUE(gravy->CanShoot);
    EXPECT_TRUE(animator->gameObject().sendMessage("OnEjectCasing"));
    EXPECT_TRUE(animator->gameObject().sendMessage("OnAmmunitionFill"));
    EXPECT_TRUE(animator->gameObject().sendMessage("OnSetActiveMagazine"));
}

}  // namespace
