#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactSensor.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/core/Damageable.h"
#include "game/core/ItemType.h"

namespace game {

// How a unit hits.
enum class ATTACK_TYPE : int32_t {
    NONE = 0,
    // By contact, at most once per `interval`.
    MELEE = 1,
    // Declared; nothing makes a ranged unit hit.
    RANGE = 2,
};

// The state of a unit decided in a frame.
enum class ITEM_STATE : int32_t { IDLE = 0, MOVE = 1, ATTACK = 2, DEATH = 3 };

// A placed thing that can be hurt: it seeks, follows and hits its opponent
// during a fight, burns, dies and returns itself to the pool.
class SandboxItem : public engine::Component, public Damageable {
public:
    bool invincible = true;
    // Takes part in fights.
    bool movable = false;
    // Fire can set it burning.
    bool flammable = false;
    bool scalable = false;
    bool fighting = false;
    // Its side: PAPER and ENEMIES against ALLIES.
    ITEM_TYPE type = ITEM_TYPE::CONSTRUCTION;
    ATTACK_TYPE attack = ATTACK_TYPE::NONE;
    ITEM_STATE state = ITEM_STATE::IDLE;
    // Health at initialisation.
    float health = 100.0f;
    // Of one contact hit.
    float damage = 10.0f;
    // Seconds of attacking between two contact hits.
    float interval = 1.0f;
    float currHealth = 0.0f;
    // Shown while burning; may be absent.
    engine::Handle<engine::GameObject> fireEffect;
    // The unit's own, looked up at initialisation; each may be absent.
    engine::Handle<engine::Animator> animatorCom;
    engine::Handle<engine::SoundPlayer> audioSource;
    engine::Handle<engine::NavMeshAgent> agentCom;
    // Whose hit came last.
    engine::Handle<engine::GameObject> attacker;
    // The opponent being fought.
    engine::Handle<engine::Transform> target;
    // The state whose animation was started last.
    ITEM_STATE currentState = ITEM_STATE::IDLE;
    bool CanAttack = false;
    // Live: set by Init, cleared by Recycle.
    bool Inited = false;
    // Died and waits to go back to the pool.
    bool Dead = false;
    bool flaming = false;
    float flamTime = 0.0f;
    // Seconds to the next burn damage.
    float flamInterval = 0.1f;
    // Seconds of attacking left before the next hit may land.
    float time = 0.0f;

    void Init(bool fight);
    void Hurt(engine::GameObject* item, float damage);
    void Flaming();
    // Hurt by the blow, which `from` dealt.
    void TakeDamage(float blow, engine::GameObject* from) override;
    // Burns when flammable, from a flame or a burning area alike; leaving
    // the area does not put it out.
    bool CatchFire() override;
    void StandInFire(bool inFire) override;
    void FindTarget();
    void RemoveTarget();
    void AxisLookAt();
    void Recycle();
    void UpdateState();
    void Attack();
    void Death();
    void Idle();
    void Move();
    // Paper targets and enemies: the side the player fights.
    bool EnemySide() const;

protected:
    void awake() override;
    void update() override;
    // The contact rule, for what stays inside the unit's contact volume (a
    // sensor, which looks only while a hit is ready, or a trigger volume).
    void onTriggerStay(engine::Collider& other) override;

private:
    // Decides `state` for this frame; false when the unit must not go on to
    // burn (it has just been found dead).
    bool DecideState();
    void Burn(float seconds);
    // Fires the state's animation trigger when the state changed.
    bool EnterState(ITEM_STATE wanted, const char* trigger);
    bool HitsTag(const engine::GameObject& other) const;
    // A contact hit begins: the next waits for the interval.
    void Strike();
    // The contact sensor looks for opponents exactly while a hit is ready.
    void ArmReach();

    // The unit's contact sensor, looked up at initialisation; may be absent.
    engine::Handle<engine::ContactSensor> reach_;
};

}  // namespace game
