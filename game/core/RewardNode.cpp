#include "game/core/RewardNode.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"

namespace game {

void RewardNode::awake() {
    defineOperation("RewardSuccess", [this] { RewardSuccess(); });
}

void RewardNode::start() {
    gameObject().world().keepAcrossLoads(gameObject());
}

void RewardNode::update() {
    engine::Engine& engine = engine::Engine::current();
    if (engine.input().wentDown(engine::Key::Delete)) {
        engine.store().deleteAll();
    }
}

void RewardNode::RewardSuccess() {
    engine::Log::info("RewardSuccess");
    Constant* constant = Constant::instance.get();
    if (!constant) {
        engine::Log::error("RewardSuccess: no Constant is registered in this scene; no reward");
        return;
    }
    constant->rewardEvent.invoke();
}

}  // namespace game
