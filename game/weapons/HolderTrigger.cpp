#include "game/weapons/HolderTrigger.h"

#include "engine/core/Log.h"
#include "game/core/Constant.h"
#include "game/player/Character.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {

// A full jetpack, in seconds of thrust.
constexpr float kFullEnergy = 10.0f;
constexpr float kHiddenSeconds = 30.0f;

}  // namespace

void HolderTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    if (!reward) {
        Pickup();
        return;
    }
    Constant* bridge = Constant::instance.get();
    if (!bridge) {
        engine::Log::error(gameObject().name() +
                           ": no Constant in the scene; the reward pickup is not offered");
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
        Character::Energy = kFullEnergy;
    } else if (Character* character = Character::Instance.get()) {
        character->MainWeapon(character->GetWeapon(weaponID));
        character->Switch_Weapon(1);
    } else {
        engine::Log::error(gameObject().name() + ": no Character in the scene; nothing is given");
    }
    // Runs while the pickup is inactive: delayed calls outlive the object's activity.
    callLater([this] { Show(); }, kHiddenSeconds);
    gameObject().setActive(false);
}

void HolderTrigger::Show() {
    gameObject().setActive(true);
}

}  // namespace game
