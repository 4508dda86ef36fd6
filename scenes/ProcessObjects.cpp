#include "scenes/ProcessObjects.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/World.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/RewardNode.h"
#include "game/services/AudioMgr.h"
#include "game/services/SoundBank.h"
#include "scenes/CheatPanel.h"
#include "scenes/ToastPanel.h"

namespace scenes {
namespace {

void buildBridge(engine::World& world) {
    if (game::Constant::instance.in(world.services())) {
        return;
    }
    engine::GameObject& object = world.createObject("Constant");
    // The desktop build answers the host's questions from the bridge's own
    // defaults (channel "xiaomi", age 8, rewards offered).
    object.addComponent<game::Constant>().isTest = false;
    world.keepAcrossLoads(object);
}

void buildRewardNode(engine::World& world) {
    if (world.find(kRewardNodeObject)) {
        return;
    }
    engine::GameObject& object = world.createObject(kRewardNodeObject);
    auto& rewardNode = object.addComponent<game::RewardNode>();
    // The node outlives the scene it came with: the toast goes to the panel
    // of the scene the player is in.
    rewardNode.storeCleared.addSetup([&world] { showToast(world.services(), "data_cleared"); });
    world.keepAcrossLoads(object);
}

}  // namespace

void buildProcessObjects(engine::World& world) {
    world.createObject("DataMgr").addComponent<game::DataMgr>();

    engine::GameObject& audio = world.createObject("AudioMgr");
    audio.addComponent<engine::SoundPlayer>();
    audio.addComponent<game::AudioMgr>().clips.click = game::SoundBank::Instance().click;
    audio.addComponent<game::AudioTool>();

    buildBridge(world);
    buildRewardNode(world);
    buildCheatPanel(world);
}

}  // namespace scenes
