#pragma once

namespace engine {
class GameObject;
}

namespace game {

// What can be hurt: a sandbox unit, the player's character, a ship. Bullets,
// the turret's beam, flames, burning areas and the units' contact hits ask
// the object they touch for this and know nothing more of it.
class Damageable {
public:
    virtual ~Damageable() = default;

    // A blow of `damage`, dealt by `attacker` (none when it has no source).
    virtual void TakeDamage(float damage, engine::GameObject* attacker) = 0;
    // A flame touches it: true when it caught fire, so that the flame leaves
    // no burning area behind.
    virtual bool CatchFire() { return false; }
    // It came into a burning area (`inFire`), or went out of one.
    virtual void StandInFire(bool inFire) { (void)inFire; }
};

}  // namespace game
