/*
 * Runs a placed unit's life from Init to Recycle. Each frame, update picks a state from health,
 * fight and target, applies burning, acts on the state and arms the contact sensor. Hits arrive
 * separately through onTriggerStay and land only while CanAttack is set, which Attack grants after
 * a countdown and Strike takes away. Damage from blows or fire only lowers currHealth; a later
 * update notices it and starts the death, which ends in the manager's lists being cleared and the
 * object going to the pool.
 */
#include "game/sandbox/SandboxItem.h"

#include <cmath>
#include <optional>

#include "engine/nav/NavigationService.h"
#include "engine/time/Clock.h"
#include "game/core/Loudness.h"
#include "game/core/PoolMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/core/Tags.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/Ship.h"

namespace game {
namespace {

// Seconds between two burn damages, and the time a death animation plays.
constexpr float kBurnTick = 0.1f;
constexpr float kDeathSeconds = 2.0f;
// A unit's sound plays at a quarter of the game's loudness.
constexpr float kSoundShare = 0.25f;
// Above or below the character by more than this, an enemy cannot reach it.
constexpr float kReachableHeight = 1.0f;

}  // namespace

void SandboxItem::awake() {
    RequireReferences(
        *this, "SandboxItem",
        {InScene("SandboxMgr", [this] { return SandboxMgr::Instance.in(*this) != nullptr; })});
    // Reached by name: the delayed return after death and the clips' events.
    defineOperation("Recycle", [this] { Recycle(); });
    defineOperation("RemoveTarget", [this] { RemoveTarget(); });
    defineOperation("AxisLookAt", [this] { AxisLookAt(); });
}

// Starts a new life for an object that may have lived before. `health` must be set before this
// call, as currHealth is filled from it only here.
void SandboxItem::Init(bool fight) {
    // A return still pending from a former life (its object was erased
    // while dying) must not take this fresh unit away.
    cancelCalls("Recycle");
    attacker.reset();
    state = ITEM_STATE::IDLE;
    fighting = fight;
    CanAttack = false;
    Inited = true;
    Dead = false;
    flaming = false;
    currHealth = health;
    flamTime = 0.0f;
    flamInterval = kBurnTick;

    animatorCom = gameObject().getComponent<engine::Animator>();
    agentCom = gameObject().getComponent<engine::NavMeshAgent>();
    reach_ = gameObject().getComponent<engine::ContactSensor>();
    if (engine::GameObject* effect = fireEffect.get()) {
        effect->setActive(false);
    }
    // A unit placed before the mesh is built (a sandbox loaded as the scene
    // opens) joins it where it stands once the mesh comes.
    if (engine::NavMeshAgent* agent = agentCom.get();
        agent && service<engine::NavigationService>().navMesh()) {
        agent->warp(transform().position());
    }
    if (!audioSource) {
        audioSource = gameObject().getComponent<engine::SoundPlayer>();
    }
    // Without a loudness the sound is left as it was. A loudness of 0.8 gives a volume of 0.2.
    const std::optional<float> loudness = Loudness(services());
    if (engine::SoundPlayer* sound = audioSource.get(); sound && loudness) {
        sound->setEnabled(true);
        sound->setVolume(*loudness * kSoundShare);
        sound->play();
    }
}

// Does not kill by itself: health may drop below zero and DecideState acts on it in the next
// update. The attacker is kept so that Death can release it from this unit.
void SandboxItem::Hurt(engine::GameObject* item, float hurt) {
    attacker = item;
    currHealth -= hurt;
}

void SandboxItem::TakeDamage(float blow, engine::GameObject* from) {
    Hurt(from, blow);
}

// True means the unit can burn, also when it already does.
bool SandboxItem::CatchFire() {
    if (!flammable) {
        return false;
    }
    Flaming();
    return true;
}

void SandboxItem::StandInFire(bool inFire) {
    if (inFire) {
        CatchFire();
    }
}

// A second flame changes nothing, so it does not restart the burn countdown. The burning flag is
// cleared again by Init.
void SandboxItem::Flaming() {
    if (flaming) {
        return;
    }
    if (engine::GameObject* effect = fireEffect.get()) {
        effect->setActive(true);
    }
    flaming = true;
}

void SandboxItem::FindTarget() {
    if (SandboxMgr* manager = SandboxMgr::Instance.in(*this)) {
        target = manager->NearestTarget(*this);
        return;
    }
    target.reset();
}

void SandboxItem::RemoveTarget() {
    target.reset();
}

void SandboxItem::AxisLookAt() {
    engine::Transform* aim = target.get();
    if (!aim) {
        return;
    }
    const engine::Vec3 point = aim->position();
    // The character is faced directly, tilting up or down as needed. Other targets are looked at
    // on the unit's own height, so a unit at height 0 facing one at height 3 stays upright.
    if (aim->gameObject().compareTag(Tag::Player)) {
        transform().lookAt(point);
    } else {
        transform().lookAt({point.x, transform().position().y, point.z}, engine::kVec3Up);
    }
}

void SandboxItem::update() {
    if (!Inited || Dead) {
        return;
    }
    // A unit found dead skips burning but still reaches UpdateState, which starts its death in the
    // same frame. ArmReach comes last, so the sensor sees a hit that Attack made ready in this
    // frame.
    if (DecideState()) {
        Burn(service<engine::Clock>().deltaTime());
    }
    UpdateState();
    ArmReach();
}

void SandboxItem::ArmReach() {
    if (engine::ContactSensor* reach = reach_.get()) {
        reach->setArmed(CanAttack);
    }
}

bool SandboxItem::DecideState() {
    // Checked before anything else, so a unit also dies outside a fight.
    if (currHealth <= 0.0f) {
        state = ITEM_STATE::DEATH;
        return false;
    }
    if (!fighting) {
        state = ITEM_STATE::IDLE;
        return true;
    }
    engine::Transform* aim = target.get();
    // The state keeps last frame's value here; a target found now is acted on from the next frame.
    if (!aim) {
        FindTarget();
        return true;
    }
    engine::NavMeshAgent* agent = agentCom.get();
    if (agent) {
        agent->setUpdateRotation(true);
    }
    if (!aim->gameObject().activeInHierarchy()) {
        state = ITEM_STATE::IDLE;
        FindTarget();
        return true;
    }
    // MOVE and ATTACK are chosen only below, from the agent's distance, so a unit without an agent
    // reaches neither.
    if (!agent) {
        return true;
    }
    const engine::Vec3 goal = aim->position();
    // With the unit at height 1, a character at 2.5 is given up and another target sought, while
    // one at exactly 2 is still followed. Other targets have no height limit.
    if (aim->gameObject().compareTag(Tag::Player) &&
        std::abs(goal.y - transform().position().y) > kReachableHeight) {
        state = ITEM_STATE::IDLE;
        FindTarget();
        return true;
    }
    // Set every frame, also while attacking, so the unit follows an opponent that moves. With a
    // stopping distance of 2, a remaining 5 means MOVE and a remaining 2 means ATTACK.
    agent->setDestination(goal);
    state = agent->remainingDistanceLongerThan(agent->stoppingDistance()) ? ITEM_STATE::MOVE
                                                                          : ITEM_STATE::ATTACK;
    return true;
}

void SandboxItem::Burn(float seconds) {
    if (!flaming) {
        return;
    }
    // The frame that deals damage only refills the countdown. With frames of 0.05 seconds it goes
    // 0.1, 0.05, 0, and the third frame costs one health. Time beyond zero is not carried over, so
    // one long frame still costs at most one.
    if (flamInterval > 0.0f) {
        flamInterval -= seconds;
    } else {
        flamInterval = kBurnTick;
        currHealth -= 1.0f;
    }
    flamTime += seconds;
}

// Returns true only on the frame the animation changes, which lets the caller do something once on
// entry. Without an animator it returns false and currentState stays as it was.
bool SandboxItem::EnterState(ITEM_STATE wanted, const char* trigger) {
    engine::Animator* animator = animatorCom.get();
    if (currentState == wanted || !animator) {
        return false;
    }
    animator->setTrigger(trigger);
    currentState = wanted;
    return true;
}

void SandboxItem::UpdateState() {
    switch (state) {
        case ITEM_STATE::IDLE:
            if (EnterState(ITEM_STATE::IDLE, "Idle")) {
                if (engine::NavMeshAgent* agent = agentCom.get()) {
                    // Its own spot: the unit stops where it stands.
                    agent->setDestination(transform().position());
                }
            }
            break;
        case ITEM_STATE::MOVE:
            EnterState(ITEM_STATE::MOVE, "Run");
            break;
        // Attack and Death run every frame in their state, not just on entry, and guard themselves
        // against repeats.
        case ITEM_STATE::ATTACK:
            EnterState(ITEM_STATE::ATTACK, "Fight");
            Attack();
            break;
        case ITEM_STATE::DEATH:
            EnterState(ITEM_STATE::DEATH, "Death");
            Death();
            break;
    }
}

void SandboxItem::Attack() {
    if (attack != ATTACK_TYPE::MELEE || CanAttack) {
        return;
    }
    // Counts only in the ATTACK state, so chasing pauses the wait instead of restarting it. After
    // a hit with an interval of 1 and frames of 0.25 seconds, four frames bring it to 0 and the
    // fifth makes the hit ready. It then stays ready until Strike uses it.
    if (time > 0.0f) {
        time -= service<engine::Clock>().deltaTime();
    } else {
        CanAttack = true;
    }
}

void SandboxItem::Death() {
    if (Dead) {
        return;
    }
    // Set before the rest: it stops further updates, and the sandbox history treats the unit as
    // gone from here on.
    Dead = true;
    if (engine::GameObject* killer = attacker.get()) {
        if (SandboxItem* unit = killer->getComponent<SandboxItem>()) {
            // The killer drops its target at once and, if still fighting, looks for a new one in
            // its next update.
            unit->target.reset();
        }
    }
    if (animatorCom) {
        // Time for the death animation to play.
        callLater("Recycle", kDeathSeconds);
    } else {
        Recycle();
    }
}

void SandboxItem::Recycle() {
    Inited = false;
    if (engine::SoundPlayer* sound = audioSource.get()) {
        sound->setEnabled(false);
    }
    // Off the manager's lists before the push, so that they do not hold an object waiting in the
    // pool.
    if (SandboxMgr* manager = SandboxMgr::Instance.in(*this)) {
        manager->ClearItem(*this);
    }
    PoolMgr::Instance(*this).Push(gameObject());
}

// The hitter's side comes from its type, the opponent's from its tag. A type on neither side, such
// as CONSTRUCTION, hits nothing.
bool SandboxItem::HitsTag(const engine::GameObject& other) const {
    if (EnemySide()) {
        return other.compareTag(Tag::Player) || other.compareTag(Tag::Allies);
    }
    return type == ITEM_TYPE::ALLIES && other.compareTag(Tag::Enemy);
}

bool SandboxItem::EnemySide() const {
    return type == ITEM_TYPE::PAPER || type == ITEM_TYPE::ENEMIES;
}

void SandboxItem::Strike() {
    CanAttack = false;
    // The sensor is disarmed now rather than at the next update. If several bodies overlap, later
    // contacts find CanAttack false, so one hit reaches one opponent.
    ArmReach();
    time = interval;
    if (engine::Animator* animator = animatorCom.get()) {
        animator->setTrigger("attack0");
    }
}

void SandboxItem::onTriggerStay(engine::Collider& other) {
    // Both sides of an overlap hear of it; only the unit whose trigger
    // volume it is hits, not the one standing in another's volume.
    engine::GameObject& body = other.gameObject();
    if (other.isTrigger() || &body == &gameObject()) {
        return;
    }
    if (!CanAttack) {
        return;
    }
    // The character is switched off aboard a ship, so the enemy's blow
    // lands on the ship the player flies.
    if (EnemySide() && Ship::HurtBoardedShip(body, damage)) {
        Strike();
        return;
    }
    if (!HitsTag(body)) {
        return;
    }
    // The hit is used up even if the body turns out to have nothing that takes damage. Passing
    // this object along makes it the opponent's attacker, which Death later reads.
    Strike();
    if (Damageable* opponent = body.getComponent<Damageable>()) {
        opponent->TakeDamage(damage, &gameObject());
    }
}

void SandboxItem::Idle() {}
void SandboxItem::Move() {}

}  // namespace game
