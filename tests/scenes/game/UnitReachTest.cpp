/*
 * Sets one melee soldier against one opponent on a flat floor and checks that it keeps landing
 * blows once it has arrived. The fixture builds the navigation mesh, the character and a sandbox
 * manager filled with the scene's unit templates; the test body then places the pair, starts the
 * fight and steps the world frame by frame. Nothing reports a hit directly: a hit is a frame in
 * which the opponent's health fell, so opponents get a huge health first. The table at the end
 * supplies the pairings, and each one runs as a test of its own with a fresh fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/CharacterController.h"
#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "scenes/game/CharacterRig.h"
#include "scenes/game/FigureAnimations.h"
#include "scenes/game/UnitTemplates.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec3;
using game::ITEM_STATE;
using game::ITEM_TYPE;
using game::SandboxItem;

constexpr float kPi = 3.14159265f;
// Enough health to outlast the run, so a death never ends the fight early. It must not grow
// freely: a float near 1.0e6 has steps of 0.0625, and a blow much smaller than that would vanish
// in rounding and go uncounted.
constexpr float kLongLife = 1.0e6f;

// What a melee soldier fights: the character, a paper target or a soldier
// of the other side, by its page and index; standing, or moving (the
// character walks round, a soldier fights back).
struct Matchup : testing_support::NamedCase {
    ITEM_TYPE melee;
    int meleeIndex;
    std::optional<ITEM_TYPE> target;  // none: the character
    // Ignored when target is empty; the rows for the character pass 0.
    int targetIndex;
    bool moving;
};

// The play scene's own unit templates on a real navigation mesh and physics:
// its sandbox manager and the character's capsule, on a 60 m floor.
class UnitReachTest : public testing_support::EngineTest,
                      public ::testing::WithParamInterface<Matchup> {
protected:
    UnitReachTest() {
        world().createObject("DataMgr").addComponent<game::DataMgr>();
        engine::NavInputGeometry floor;
        // Centre and half extents: the box is 0.5 m thick with its top at y = 0, the height at
        // which everything is placed, and reaches from -30 to 30 in x and z.
        floor.addBox({0.0f, -0.25f, 0.0f}, {30.0f, 0.25f, 30.0f});
        engine().navigation().setNavMesh(engine::NavMesh::build(floor));

        engine::GameObject& player = world().createObject("Player");
        player.setTag("Player");
        // 20 m behind the melee soldier's place at the origin, against about 6.2 m to its
        // opponent. Only the rows without a target bring the character nearer.
        player.transform().setPosition({0.0f, 0.0f, -20.0f});
        controller = &player.addComponent<engine::CharacterController>(scenes::kCharacterCapsule);
        character = &player.addComponent<game::Character>();
        // Registers this component as the one that Character::Instance yields; creating the
        // component here is followed by this explicit step.
        game::Character::Instance.take(*character);

        manager = &world().createObject("SandboxMgr").addComponent<game::SandboxMgr>();
        const scenes::UnitTemplates templates =
            scenes::makeUnitTemplates(scenes::makeUnitController(engine().animation().poses()));
        manager->papers = templates.papers;
        manager->enemies = templates.enemies;
        manager->allies = templates.allies;
        Step();
    }

    // Creates a unit the way the sandbox is driven: the choice goes into the shared GameState
    // first, because Create takes only a position. The new unit is then read from the end of
    // allItems, so this relies on Create appending it there before returning. The reference is to
    // a component the world's object holds, not to a copy.
    SandboxItem& Place(ITEM_TYPE type, int index, Vec3 position) {
        game::GameState::of(world().services()).ItemType = type;
        game::GameState::of(world().services()).ItemIndex = index;
        manager->Create(position);
        SandboxItem& unit = *manager->allItems.back()->getComponent<SandboxItem>();
        unit.currHealth = kLongLife;
        return unit;
    }

    // These three point at components held by the world's objects; the constructor sets them
    // before a test body runs.
    game::SandboxMgr* manager = nullptr;
    game::Character* character = nullptr;
    engine::CharacterController* controller = nullptr;
};

// A melee soldier walks up to what it fights and, once it has stopped
// there, hits it at the pace of its blows: never does it stand in ATTACK
// with a blow ready and nothing to hit.
TEST_P(UnitReachTest, AMeleeSoldierThatHasStoppedAtItsTargetHitsIt) {
    const Matchup& matchup = GetParam();
    // Mostly straight ahead of the soldier: a paper target is met face on.
    const Vec3 where{1.5f, 0.0f, 6.0f};
    SandboxItem& melee = Place(matchup.melee, matchup.meleeIndex, {0, 0, 0});
    SandboxItem* target = nullptr;
    if (matchup.target) {
        target = &Place(*matchup.target, matchup.targetIndex, where);
    } else {
        // Set directly rather than walked, so the character starts exactly at the spot a placed
        // unit would have.
        character->transform().setPosition(where);
        character->health = kLongLife;
    }
    // Reads whichever opponent this row has, so the loop below counts hits the same way for both.
    const auto health = [&] { return target ? target->currHealth : character->health; };
    manager->Fight();
    if (target && !matchup.moving) {
        // Cleared after Fight(), so that starting the fight cannot switch it on again. The unit
        // stays in place as something to hit.
        target->fighting = false;
    }

    int hits = 0;
    int readyInAttack = 0;
    int longestReadyInAttack = 0;
    float seconds = 0.0f;
    // 720 frames, twelve seconds at sixty frames a second.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        if (!target && matchup.moving) {
            // Round a 3 m circle at walking pace.
            const float angle = 0.4f * seconds;
            // The offset is zero at time 0, so the walk starts at where without a jump. The
            // circle's centre is 3 m nearer in z, at (1.5, 0, 3). Speed is 0.4 rad/s times 3 m, or
            // 1.2 m/s; twelve seconds cover 4.8 rad, about three quarters of the round.
            const Vec3 next = where + 3.0f * Vec3(std::sin(angle), 0.0f, std::cos(angle) - 1.0f);
            // move takes a displacement. Measuring it from the actual position, not from the last
            // planned one, makes up in the next frame for any step that was cut short.
            controller->move(next - character->transform().position());
        }
        // Read after the character's own move and just before the step, so only a loss during the
        // step counts.
        const float before = health();
        Step();
        seconds += kFrameTime;
        // Adds at most one per frame, whatever the size of the loss.
        hits += health() < before ? 1 : 0;
        // Length of the current unbroken run of ready frames; leaving ATTACK or losing CanAttack
        // resets it. Ready for three frames and then not gives 1, 2, 3, 0, and the longest stays
        // 3.
        readyInAttack =
            melee.state == ITEM_STATE::ATTACK && melee.CanAttack ? readyInAttack + 1 : 0;
        longestReadyInAttack = std::max(longestReadyInAttack, readyInAttack);
    }
    // A blow is ready in the frame after the interval and lands at the
    // next physics step but one, the first its opponent stays in reach.
    EXPECT_LE(longestReadyInAttack, 4);
    // Without this the check above could pass emptily: a soldier that never reached ATTACK would
    // have a longest run of 0.
    EXPECT_GE(hits, 4);
}

// Each row reads name, melee page and index, target page and index, moving; {} in the target's
// place means the character. The names become test names, so they must be unique and hold only
// letters, digits or underscores. Enemy index 2 appears only as a target, and the PAPER rows are
// all standing.
INSTANTIATE_TEST_SUITE_P(
    EveryMeleeTemplateAgainstEveryKindOfTarget, UnitReachTest,
    ::testing::Values(
        Matchup{{"TrooperAgainstTheStandingCharacter"}, ITEM_TYPE::ENEMIES, 0, {}, 0, false},
        Matchup{{"TrooperAgainstTheWalkingCharacter"}, ITEM_TYPE::ENEMIES, 0, {}, 0, true},
        Matchup{{"BruteAgainstTheStandingCharacter"}, ITEM_TYPE::ENEMIES, 1, {}, 0, false},
        Matchup{{"BruteAgainstTheWalkingCharacter"}, ITEM_TYPE::ENEMIES, 1, {}, 0, true},
        Matchup{
            {"TrooperAgainstAStandingGuard"}, ITEM_TYPE::ENEMIES, 0, ITEM_TYPE::ALLIES, 0, false},
        Matchup{
            {"TrooperAgainstAStandingStriker"}, ITEM_TYPE::ENEMIES, 0, ITEM_TYPE::ALLIES, 1, false},
        Matchup{
            {"TrooperAgainstAStandingMech"}, ITEM_TYPE::ENEMIES, 0, ITEM_TYPE::ALLIES, 2, false},
        Matchup{
            {"TrooperAgainstAFightingGuard"}, ITEM_TYPE::ENEMIES, 0, ITEM_TYPE::ALLIES, 0, true},
        Matchup{
            {"TrooperAgainstAFightingStriker"}, ITEM_TYPE::ENEMIES, 0, ITEM_TYPE::ALLIES, 1, true},
        Matchup{{"TrooperAgainstAFightingMech"}, ITEM_TYPE::ENEMIES, 0, ITEM_TYPE::ALLIES, 2, true},
        Matchup{{"BruteAgainstAStandingGuard"}, ITEM_TYPE::ENEMIES, 1, ITEM_TYPE::ALLIES, 0, false},
        Matchup{
            {"BruteAgainstAStandingStriker"}, ITEM_TYPE::ENEMIES, 1, ITEM_TYPE::ALLIES, 1, false},
        Matchup{{"BruteAgainstAStandingMech"}, ITEM_TYPE::ENEMIES, 1, ITEM_TYPE::ALLIES, 2, false},
        Matchup{{"BruteAgainstAFightingGuard"}, ITEM_TYPE::ENEMIES, 1, ITEM_TYPE::ALLIES, 0, true},
        Matchup{
            {"BruteAgainstAFightingStriker"}, ITEM_TYPE::ENEMIES, 1, ITEM_TYPE::ALLIES, 1, true},
        Matchup{{"BruteAgainstAFightingMech"}, ITEM_TYPE::ENEMIES, 1, ITEM_TYPE::ALLIES, 2, true},
        Matchup{{"GuardAgainstThePaperTarget"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::PAPER, 0, false},
        Matchup{{"GuardAgainstTheSteelTarget"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::PAPER, 1, false},
        Matchup{{"GuardAgainstTheBigTarget"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::PAPER, 2, false},
        Matchup{{"StrikerAgainstThePaperTarget"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::PAPER, 0, false},
        Matchup{{"StrikerAgainstTheSteelTarget"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::PAPER, 1, false},
        Matchup{{"StrikerAgainstTheBigTarget"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::PAPER, 2, false},
        Matchup{{"MechAgainstThePaperTarget"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::PAPER, 0, false},
        Matchup{{"MechAgainstTheSteelTarget"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::PAPER, 1, false},
        Matchup{{"MechAgainstTheBigTarget"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::PAPER, 2, false},
        Matchup{
            {"GuardAgainstAStandingTrooper"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::ENEMIES, 0, false},
        Matchup{{"GuardAgainstAStandingBrute"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::ENEMIES, 1, false},
        Matchup{
            {"GuardAgainstAStandingGunner"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::ENEMIES, 2, false},
        Matchup{
            {"GuardAgainstAFightingTrooper"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::ENEMIES, 0, true},
        Matchup{{"GuardAgainstAFightingBrute"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::ENEMIES, 1, true},
        Matchup{{"GuardAgainstAFightingGunner"}, ITEM_TYPE::ALLIES, 0, ITEM_TYPE::ENEMIES, 2, true},
        Matchup{
            {"StrikerAgainstAStandingTrooper"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::ENEMIES, 0, false},
        Matchup{
            {"StrikerAgainstAStandingBrute"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::ENEMIES, 1, false},
        Matchup{
            {"StrikerAgainstAStandingGunner"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::ENEMIES, 2, false},
        Matchup{
            {"StrikerAgainstAFightingTrooper"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::ENEMIES, 0, true},
        Matchup{
            {"StrikerAgainstAFightingBrute"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::ENEMIES, 1, true},
        Matchup{
            {"StrikerAgainstAFightingGunner"}, ITEM_TYPE::ALLIES, 1, ITEM_TYPE::ENEMIES, 2, true},
        Matchup{
            {"MechAgainstAStandingTrooper"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::ENEMIES, 0, false},
        Matchup{{"MechAgainstAStandingBrute"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::ENEMIES, 1, false},
        Matchup{{"MechAgainstAStandingGunner"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::ENEMIES, 2, false},
        Matchup{{"MechAgainstAFightingTrooper"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::ENEMIES, 0, true},
        Matchup{{"MechAgainstAFightingBrute"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::ENEMIES, 1, true},
        Matchup{{"MechAgainstAFightingGunner"}, ITEM_TYPE::ALLIES, 2, ITEM_TYPE::ENEMIES, 2, true}),
    testing_support::CaseName{});

}  // namespace
