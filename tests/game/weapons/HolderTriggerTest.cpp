/*
 * Walks a player into pickups and checks what each one grants, when it hides and when it comes
 * back. A plain pickup grants on entry. A reward pickup goes through the Constant component first:
 * in test mode it grants at once, otherwise it opens a video and waits for a success message sent
 * to the RewardNode object. Energy lives in the world's game state and starts at 3, so a fill to
 * 10 is visible and an unwanted one is noticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constant.h"
#include "game/core/GameState.h"
#include "game/core/RewardNode.h"
#include "game/player/Character.h"
#include "game/weapons/HolderTrigger.h"
#include "game/weapons/Weapon.h"
#include "tests/game/weapons/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::Character;
using game::HOLDER_TYPE;
using game::HolderTrigger;

// An Android host whose rewarded video is still playing: its success comes
// only when the test sends it.
class VideoPlayingHost final : public engine::Host {
public:
    // Reports Android but has no activity to hand out, so nothing answers the video request on its
    // own.
    bool isAndroid() const override { return true; }
    std::unique_ptr<engine::HostActivity> currentActivity() override { return nullptr; }
};

// A pickup at the origin and a walker tagged "Player" that the test moves into it.
class HolderTriggerTest : public testing_support::WeaponsTest {
protected:
    // The walker and the pickup already exist here, made by their member initialisers. The physics
    // step at the end settles the walker outside the volume, so that the first WalkIn is a real
    // entry.
    HolderTriggerTest() {
        game::GameState::of(world().services()).Energy = 3.0f;
        walker.setTag("Player");
        walker.transform().setPosition(Vec3(-5.0f, 0.0f, 0.0f));
        walker.addComponent<engine::BoxCollider>();
        walker.addComponent<engine::Rigidbody>().setKinematic(true);
        pickup.addComponent<engine::BoxCollider>(Vec3(1.0f)).setTrigger(true);
        holder = &pickup.addComponent<HolderTrigger>();
        holder->type = HOLDER_TYPE::JETPACK;
        PhysicsSteps();
    }

    // The walker is set down in the volume in one move; the physics step is what makes the trigger
    // notice it.
    void WalkIn(GameObject& who) {
        who.transform().setPosition(Vec3(0.0f));
        PhysicsSteps();
    }
    // Needed before a second WalkIn, because a walker that is already inside does not enter again.
    void WalkOut(GameObject& who) {
        who.transform().setPosition(Vec3(-5.0f, 0.0f, 0.0f));
        PhysicsSteps();
    }

    game::Constant& AddConstant(bool isTest) {
        game::Constant& bridge = world().createObject("Constant").addComponent<game::Constant>();
        bridge.isTest = isTest;
        return bridge;
    }

    GameObject& walker = world().createObject("Walker");
    GameObject& pickup = world().createObject("Jetpack");
    HolderTrigger* holder = nullptr;
};

// The walker leaves before the wait, so that the pickup does not return around it. The checks fall
// about 0.2 seconds before and 0.1 after the 30 seconds.
TEST_F(HolderTriggerTest, AJetpackFillsTheEnergyHidesAndComesBackAfterThirtySeconds) {
    WalkIn(walker);
    EXPECT_EQ(game::GameState::of(world().services()).Energy, 10.0f);
    EXPECT_FALSE(pickup.activeSelf());

    WalkOut(walker);
    Simulate(29.8f);
    EXPECT_FALSE(pickup.activeSelf()) << "not to be taken again within 30 seconds";
    Simulate(0.3f);
    EXPECT_TRUE(pickup.activeSelf());

    // Taken again at full energy: still 10.
    WalkIn(walker);
    EXPECT_EQ(game::GameState::of(world().services()).Energy, 10.0f);
    EXPECT_FALSE(pickup.activeSelf());
}

TEST_F(HolderTriggerTest, OnlyThePlayerTakesIt) {
    // Only the tag changes; the same body and movement would otherwise take the pickup.
    walker.setTag("Enemy");
    WalkIn(walker);
    EXPECT_EQ(game::GameState::of(world().services()).Energy, 3.0f);
    EXPECT_TRUE(pickup.activeSelf());
}

TEST_F(HolderTriggerTest, AWeaponPickupMakesItsWeaponTheMainOneInHand) {
    holder->type = HOLDER_TYPE::WEAPON;
    // This is a weapon's id and not a slot: the matching weapon sits in slot 2, while slot 1 holds
    // id 0 and slot 0 stays empty. A lookup by slot would not find it.
    holder->weaponID = 3;
    Character& character = walker.addComponent<Character>();
    character.weapons.resize(3);
    for (const int slot : {1, 2}) {
        GameObject& object = world().createObject("Gun" + std::to_string(slot));
        game::Weapon& weapon = object.addComponent<game::Weapon>();
        weapon.id = slot == 1 ? 0 : 3;
        character.weapons[slot] = &weapon;
    }
    Step();
    // Set again after the character's first frame, so that the check below measures the pickup
    // alone: a weapon leaves the energy as it is.
    game::GameState::of(world().services()).Energy = 3.0f;
    WalkIn(walker);
    ASSERT_NE(character.MainWeapon(), nullptr);
    EXPECT_EQ(character.MainWeapon()->id, 3);
    EXPECT_EQ(character.CurrentWeapon(), character.MainWeapon());
    EXPECT_EQ(game::GameState::of(world().services()).Energy, 3.0f);
    EXPECT_FALSE(pickup.activeSelf());
}

TEST_F(HolderTriggerTest, ARewardPickupWaitsForTheHostsSuccess) {
    engine().setHost(std::make_unique<VideoPlayingHost>());
    AddConstant(false);
    // The success message below finds its receiver by this object name.
    world().createObject("RewardNode").addComponent<game::RewardNode>();
    holder->reward = true;

    WalkIn(walker);
    EXPECT_EQ(log.count("openVideo"), 1u);
    EXPECT_EQ(game::GameState::of(world().services()).Energy, 3.0f)
        << "nothing before the video has earned it";
    EXPECT_TRUE(pickup.activeSelf());
    // An unanswered request does not use up the pickup, so leaving and entering opens the video a
    // second time.
    WalkOut(walker);
    WalkIn(walker);
    EXPECT_EQ(log.count("openVideo"), 2u) << "entering again asks again";

    // Stands in for the host reporting a watched video. The message is only queued here and
    // reaches the node during the next frame.
    engine().hostMessages().post({"RewardNode", "RewardSuccess", ""});
    Step();
    EXPECT_EQ(log.count("激励拾取"), 1u);
    EXPECT_EQ(game::GameState::of(world().services()).Energy, 10.0f);
    EXPECT_FALSE(pickup.activeSelf());
    engine().setHost(nullptr);
}

// Neither a host nor a RewardNode is set up, so the grant cannot depend on a message coming back.
TEST_F(HolderTriggerTest, InTestModeTheRewardIsGrantedAtOnce) {
    AddConstant(true);
    holder->reward = true;
    WalkIn(walker);
    EXPECT_EQ(log.count("激励拾取"), 1u);
    EXPECT_EQ(game::GameState::of(world().services()).Energy, 10.0f);
    EXPECT_FALSE(pickup.activeSelf());
}

// No Constant is added here. The plain pickup of the fixture lies at the same spot, so one entry
// touches both: the plain one fills the energy and hides, the reward one reports the fault and
// stays.
TEST_F(HolderTriggerTest, WithoutTheHostBridgeARewardPickupIsASetUpFaultAndStays) {
    GameObject& rewarded = world().createObject("RewardJetpack");
    rewarded.addComponent<engine::BoxCollider>(Vec3(1.0f)).setTrigger(true);
    HolderTrigger& offer = rewarded.addComponent<HolderTrigger>();
    offer.type = HOLDER_TYPE::JETPACK;
    offer.reward = true;
    WalkIn(walker);
    EXPECT_EQ(log.count("HolderTrigger on \"RewardJetpack\": there is no Constant in the scene"),
              1u);
    EXPECT_TRUE(rewarded.activeSelf());
    EXPECT_FLOAT_EQ(game::GameState::of(world().services()).Energy, 10.0f)
        << "only the plain pickup beside it filled the jetpack";
    WalkOut(walker);
    WalkIn(walker);
    // The count is still one after the second entry, so the fault is reported once and not on each
    // visit.
    EXPECT_EQ(log.count("HolderTrigger on \"RewardJetpack\": there is no Constant in the scene"),
              1u);
}

}  // namespace
