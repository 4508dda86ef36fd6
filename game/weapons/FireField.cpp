#include "game/weapons/FireField.h"

#include "engine/time/Clock.h"
#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"

namespace game {

void FireField::fixedUpdate() {
    duration += service<engine::Clock>().fixedDeltaTime();
    if (duration >= kLifetime) {
        Recycle();
    }
}

void FireField::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& entered = other.gameObject();
    if (Character* character = entered.getComponent<Character>()) {
        character->Flaming(true);
    }
    SandboxItem* item = entered.getComponent<SandboxItem>();
    if (item && item->flammable) {
        item->Flaming();
    }
}

void FireField::onTriggerExit(engine::Collider& other) {
    // Units keep burning once set alight; only the character stops.
    if (Character* character = other.gameObject().getComponent<Character>()) {
        character->Flaming(false);
    }
}

void FireField::Recycle() {
    duration = 0.0f;
    PoolMgr::Instance(*this).Push(gameObject());
    // Whether or not the character stood in this area: burning ends with it.
    if (Character* character = Character::Instance.in(*this)) {
        character->Flaming(false);
    }
}

}  // namespace game
