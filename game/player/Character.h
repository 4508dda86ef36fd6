#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "game/core/Damageable.h"
#include "game/core/ManagerInstance.h"
#include "game/weapons/WeaponHolder.h"

namespace game {

class Character_Animation;
class Character_Movement;
class GravyTool;
class Weapon;

// The player's character: its health, the weapons it carries and the one in
// hand, the fire button's state, burning and death. It is the weapons'
// holder, and what the enemies' blows and the fire hurt.
class Character : public WeaponHolder, public Damageable {
public:
    static constexpr ManagerInstance<Character> Instance{};

    // No upper bound; it may go below 0 at the blow that kills.
    float health = 100.0f;
    engine::Handle<Character_Animation> animation;
    engine::Handle<Character_Movement> movement;
    // The placement gun's aiming tool.
    engine::Handle<GravyTool> gravyTool;
    // The hand weapons carried, by slot.
    std::vector<engine::Handle<Weapon>> weapons;
    // The placement gun.
    engine::Handle<Weapon> gravyWeapon;
    // What is left in the world when the character dies.
    engine::Template deathObj;

    // Read: the default fills an empty one (slot 1, slot 7, the placement gun).
    Weapon* MainWeapon() const;
    void MainWeapon(Weapon* weapon);
    Weapon* OtherWeapon() const;
    void OtherWeapon(Weapon* weapon);
    Weapon* CurrentWeapon() const;
    void CurrentWeapon(Weapon* weapon);

    // The weapon of slots 1 to 6 with this id; the highest slot wins.
    Weapon* GetWeapon(int id) const;
    // 0 the placement gun, 1 the main weapon, 2 the other weapon.
    void Switch_Weapon(int type);
    // Completes a weapon change; reached through an animation event.
    void AnimationEndedHolster();
    void ShootState(bool state);
    void GravyState(bool state);
    void Flaming(bool state);
    void Hurt(float damage);

    GravyTool* PlacementAim() const override;
    void CrossFade(const std::string& name, float duration, int layer, float timeOffset) override;
    void TakeMainWeapon(int32_t id) override;

    // Hurt by the blow; the attacker does not matter.
    void TakeDamage(float damage, engine::GameObject* attacker) override;
    // Burns while in a burning area.
    void StandInFire(bool inFire) override;

protected:
    // Registers, names what the set-up must give and listens for the end of
    // a burning area.
    void awake() override;
    void start() override;
    void update() override;

private:
    Weapon* slot(size_t index) const;
    void die();
    void showWeapon(const Weapon& weapon) const;

    // Filled on first read, hence mutable.
    mutable engine::Handle<Weapon> mainWeapon;
    mutable engine::Handle<Weapon> otherWeapon;
    mutable engine::Handle<Weapon> currentWeapon;
    // Standing in a burning area.
    bool flaming = false;
    // Seconds left until the next burn damage.
    float flamInterval = 0.5f;
    // The fire button is held.
    bool shooting = false;
    bool gravity = false;
    bool dead = false;
};

}  // namespace game
