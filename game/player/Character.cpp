/*
 * Runs the player's fighting state: weapon choice, firing, damage, burning and death. A weapon
 * change takes two steps: Switch_Weapon replaces the weapon in hand at once and sets Holstered on
 * the model, then the model's animation event calls AnimationEndedHolster, which activates the new
 * weapon's object and clears Holstered. ShootState only records the button and tells the weapon;
 * the shots come from update, frame by frame. Blows and fire meet in Hurt, and lethal damage and
 * falls meet in die, after which the dead flag stops both update and Hurt.
 */
#include "game/player/Character.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SignalTarget.h"
#include "engine/time/Clock.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/PoolMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/player/Character_Animation.h"
#include "game/player/Character_Movement.h"
#include "game/weapons/GravyTool.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {

constexpr const char* kClassName = "Character";
// Slots 1 to 6 are searched for main weapons and slot 7 is the other weapon's default. No lookup
// here reads slot 0, but AnimationEndedHolster still switches its object on or off.
constexpr size_t kDefaultMainSlot = 1;
constexpr size_t kLastMainSlot = 6;
constexpr size_t kDefaultOtherSlot = 7;
// Below this height the character has fallen out of the world.
constexpr float kFallDeath = -1000.0f;
constexpr float kBurnInterval = 0.5f;
constexpr float kBurnDamage = 1.0f;
// A short shake of the game pad on every blow.
constexpr float kHurtRumbleStrength = 0.6f;
constexpr float kHurtRumbleSeconds = 0.2f;

}  // namespace

// A slot past the end and an empty handle both give null, so callers need only one check: with
// three entries in weapons, slot(7) is null.
Weapon* Character::slot(size_t index) const {
    return index < weapons.size() ? weapons[index].get() : nullptr;
}

// The default is taken whenever the handle is empty, not just once, so storing null through the
// setter makes the next read fall back to slot 1.
Weapon* Character::MainWeapon() const {
    if (!mainWeapon) {
        mainWeapon = slot(kDefaultMainSlot);
    }
    return mainWeapon.get();
}

void Character::MainWeapon(Weapon* weapon) {
    mainWeapon = weapon;
}

Weapon* Character::OtherWeapon() const {
    if (!otherWeapon) {
        otherWeapon = slot(kDefaultOtherSlot);
    }
    return otherWeapon.get();
}

void Character::OtherWeapon(Weapon* weapon) {
    otherWeapon = weapon;
}

Weapon* Character::CurrentWeapon() const {
    if (!currentWeapon) {
        currentWeapon = gravyWeapon;
    }
    return currentWeapon.get();
}

void Character::CurrentWeapon(Weapon* weapon) {
    currentWeapon = weapon;
}

// An unknown id yields slot 1, which may itself be null. The loop ends at slot 1, so the unsigned
// index never wraps below zero.
Weapon* Character::GetWeapon(int id) const {
    for (size_t index = kLastMainSlot; index >= kDefaultMainSlot; --index) {
        Weapon* weapon = slot(index);
        if (weapon && weapon->id == id) {
            return weapon;
        }
    }
    return slot(kDefaultMainSlot);
}

void Character::Switch_Weapon(int type) {
    Weapon* current = CurrentWeapon();
    if (type == 2) {
        currentWeapon = OtherWeapon();
    } else if (type == 1) {
        // Asking for the weapon already in hand must not raise the signal or start the holster
        // animation again. Type 2 has no such check and goes through the whole change each time.
        if (current == MainWeapon()) {
            return;
        }
        currentWeapon = MainWeapon();
    } else if (type == 0) {
        if (current == gravyWeapon.get()) {
            return;
        }
        currentWeapon = gravyWeapon;
    }
    // Read again through the getter: if the chosen weapon was missing, currentWeapon is empty now
    // and this call puts the placement gun in hand.
    GameNews::of(services()).weaponSwitched.raise(CurrentWeapon() == gravyWeapon.get());
    if (Character_Animation* model = animation.get()) {
        model->SetBool("Holstered", true);
    }
}

void Character::showWeapon(const Weapon& weapon) const {
    GameNews::of(services())
        .weaponShown.raise(weapon.icon, weapon.cheat ? "∞" : std::to_string(weapon.amount));
}

// Activates the object of the weapon in hand and deactivates the others. It works from the weapon
// current when the event arrives, so after two quick switches the later choice is shown.
void Character::AnimationEndedHolster() {
    Weapon* current = CurrentWeapon();
    if (Weapon* gravy = gravyWeapon.get()) {
        gravy->gameObject().setActive(gravy == current);
    }
    for (const engine::Handle<Weapon>& entry : weapons) {
        if (Weapon* weapon = entry.get()) {
            weapon->gameObject().setActive(weapon == current);
        }
    }
    if (Character_Animation* model = animation.get()) {
        if (current) {
            // The controller is changed before Holstered is cleared, so the clearing reaches the
            // animator with the incoming weapon's controller in place.
            model->SetController(current->controller);
        }
        model->SetBool("Holstered", false);
    }
    // With the placement gun in hand the labels keep the last main weapon's.
    if (current && current != gravyWeapon.get()) {
        showWeapon(*current);
    }
}

// The flag belongs to the character, not to the weapon, so a button held through a weapon change
// keeps firing with the new one.
void Character::ShootState(bool state) {
    shooting = state;
    if (Weapon* current = CurrentWeapon()) {
        current->ShootState(state);
    }
}

void Character::GravyState(bool state) {
    gravity = state;
}

void Character::Flaming(bool state) {
    flaming = state;
}

// The new health is announced before death is handled: at 3 health a blow of 5 sends -2, then die
// runs. Blows after death are ignored, so playerDied is not raised again from here.
void Character::Hurt(float damage) {
    if (dead) {
        return;
    }
    health -= damage;
    GameNews::of(services()).healthChanged.raise(true, health);
    if (DataMgr::Vibration(services())) {
        service<engine::Input>().rumble(kHurtRumbleStrength, kHurtRumbleSeconds);
    }
    if (health <= 0.0f) {
        die();
    }
}

// The dead flag is set before the signal, so a listener that hurts the character again returns at
// once from Hurt. Deactivation comes last, after the remains have been placed at the character's
// position; a deathObj without a name leaves none.
void Character::die() {
    dead = true;
    GameNews::of(services()).playerDied.raise();
    if (!deathObj.name().empty()) {
        PoolMgr::Instance(*this).Get(deathObj, transform().position(), transform().rotation());
    }
    gameObject().setActive(false);
}

GravyTool* Character::PlacementAim() const {
    return gravyTool.get();
}

void Character::CrossFade(const std::string& name, float duration, int layer, float timeOffset) {
    if (Character_Animation* model = animation.get()) {
        model->CrossFade(name, duration, layer, timeOffset);
    }
}

// The main weapon is stored first because Switch_Weapon(1) compares and selects through it. If the
// weapon found is already in hand, the switch ends there.
void Character::TakeMainWeapon(int32_t id) {
    MainWeapon(GetWeapon(id));
    Switch_Weapon(1);
}

void Character::TakeDamage(float damage, engine::GameObject*) {
    Hurt(damage);
}

void Character::StandInFire(bool inFire) {
    Flaming(inFire);
}

void Character::awake() {
    RequireReferences(
        *this, kClassName,
        {Field("animation", animation), Field("movement", movement), Field("gravyTool", gravyTool),
         Field("gravyWeapon", gravyWeapon), Field("deathObj", deathObj)});
    // Registered under both types, so code that knows only WeaponHolder reaches this same object.
    Instance.take(*this);
    WeaponHolder::Instance.take(*this);
    GameNews::of(services()).burningAreaOut.add({engine::signalTarget(*this), "Flaming", [this] {
                                                     Flaming(false);
                                                 }});
}

// Sends the starting health once, so listeners have a value before the first blow.
void Character::start() {
    GameNews::of(services()).healthChanged.raise(true, health);
}

void Character::update() {
    if (dead) {
        return;
    }
    // A fall kills without going through Hurt, so health keeps its value and no health change is
    // announced.
    if (transform().position().y <= kFallDeath) {
        die();
        return;
    }
    Weapon* current = CurrentWeapon();
    if (shooting && current && current->CanShoot) {
        current->Shoot();
    }
    if (flaming) {
        // Counts down while burning and deals 1 damage each time it runs out, so roughly 2 health
        // a second. The count is kept when the fire is left, so the next burn resumes from the
        // remainder.
        if (flamInterval <= 0.0f) {
            flamInterval = kBurnInterval;
            Hurt(kBurnDamage);
        } else {
            flamInterval -= service<engine::Clock>().deltaTime();
        }
    }
}

}  // namespace game
