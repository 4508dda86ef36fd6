/*
 * Gives the player a weapon or a full jetpack on touch, then hides the pickup and brings it back
 * after a delay. A reward pickup first opens a video and gives its item only when the callback
 * runs.
 */
#include "game/weapons/HolderTrigger.h"

#include "engine/core/Log.h"
#include "game/core/Constant.h"
#include "game/core/GameState.h"
#include "game/core/RequiredReferences.h"
#include "game/core/Tags.h"
#include "game/weapons/WeaponHolder.h"

namespace game {

namespace {

constexpr float kHiddenSeconds = 30.0f;

}  // namespace

void HolderTrigger::awake() {
    // Each check passes when the pickup does not need the object: a plain jetpack pickup needs
    // neither.
    RequireReferences(
        *this, "HolderTrigger",
        {InScene("Constant", [this] { return !reward || Constant::instance.in(*this) != nullptr; }),
         InScene("Character", [this] {
             return type != HOLDER_TYPE::WEAPON || WeaponHolder::Instance.in(*this);
         })});
}

void HolderTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(Tag::Player)) {
        return;
    }
    if (!reward) {
        Pickup();
        return;
    }
    Constant* bridge = Constant::instance.in(*this);
    if (!bridge) {
        return;
    }
    // The host may grant long after this pickup was taken or destroyed.
    engine::Handle<HolderTrigger> self = *this;
    bridge->openVideo([self] {
        engine::Log::info("激励拾取");
        if (HolderTrigger* pickup = self.get()) {
            pickup->Pickup();
        }
    });
}

void HolderTrigger::Pickup() {
    if (type == HOLDER_TYPE::JETPACK) {
        // Energy is set to full, not added to, so it cannot pass the limit.
        GameState::of(services()).Energy = GameState::kFullEnergy;
    } else if (WeaponHolder* holder = WeaponHolder::Instance.in(*this)) {
        holder->TakeMainWeapon(weaponID);
    }
    // Runs while the pickup is inactive: delayed calls outlive the object's activity.
    callLater([this] { Show(); }, kHiddenSeconds);
    gameObject().setActive(false);
}

void HolderTrigger::Show() {
    gameObject().setActive(true);
}

}  // namespace game
