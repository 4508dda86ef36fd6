#include "game/core/RewardNode.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"

namespace game {

void RewardNode::awake() {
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
    Constant* constant = Constant::instance.in(*this);
    if (!constant) {
        engine::Log::error("RewardSuccess: no Constant is registered in this scene; no reward");
        return;
    }
    constant->rewardEvent.raise();
}

}  // namespace game
