/*
 * Hands a reward message on to Constant's rewardEvent and, on the Delete key, wipes the key-value
 * store. awake has to run first: it fetches the input service that update reads, and it defines
 * the operation by which RewardSuccess is called by name.
 */
#include "game/core/RewardNode.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/RequiredReferences.h"

namespace game {

void RewardNode::awake() {
    // This only logs a missing Constant; RewardSuccess tests for it again and then raises nothing.
    RequireReferences(
        *this, "RewardNode",
        {InScene("Constant", [this] { return Constant::instance.in(*this) != nullptr; })});
    input = &service<engine::Input>();
    defineOperation("RewardSuccess", [this] { RewardSuccess(); });
}

void RewardNode::start() {
    gameObject().world().keepAcrossLoads(gameObject());
}

void RewardNode::update() {
    if (input->wentDown(engine::Key::Delete)) {
        service<engine::KeyValueStore>().deleteAll();
        engine::Log::warning("the Delete key cleared every stored setting and all progress");
        storeCleared.raise();
    }
}

void RewardNode::RewardSuccess() {
    engine::Log::info("RewardSuccess");
    if (Constant* constant = Constant::instance.in(*this)) {
        constant->rewardEvent.raise();
    }
}

}  // namespace game
