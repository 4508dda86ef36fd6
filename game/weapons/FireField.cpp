/*
 * Counts a burning area's life in fixed steps and tells each Damageable when it enters or leaves.
 * When the time is up, the area returns to the pool and the news of its end is raised.
 */
#include "game/weapons/FireField.h"

#include "engine/time/Clock.h"
#include "game/core/Damageable.h"
#include "game/core/GameNews.h"
#include "game/core/PoolMgr.h"

namespace game {

void FireField::fixedUpdate() {
    duration += service<engine::Clock>().fixedDeltaTime();
    if (duration >= kLifetime) {
        Recycle();
    }
}

void FireField::onTriggerEnter(engine::Collider& other) {
    if (Damageable* entered = other.gameObject().getComponent<Damageable>()) {
        entered->StandInFire(true);
    }
}

void FireField::onTriggerExit(engine::Collider& other) {
    // Units keep burning once set alight; only the character stops.
    if (Damageable* left = other.gameObject().getComponent<Damageable>()) {
        left->StandInFire(false);
    }
}

void FireField::Recycle() {
    // A pooled area is used again, so its next burn must start counting from zero.
    duration = 0.0f;
    PoolMgr::Instance(*this).Push(gameObject());
    GameNews::of(services()).burningAreaOut.raise();
}

}  // namespace game
