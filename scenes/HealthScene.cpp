#include "scenes/HealthScene.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/DataMgr.h"
#include "game/core/RewardNode.h"
#include "game/services/AudioMgr.h"
#include "game/services/LocalizationManager.h"
#include "game/services/SoundBank.h"
#include "scenes/ToastPanel.h"

namespace scenes {

engine::SceneDefinition healthScene() {
    engine::SceneDefinition scene;
    scene.name = "Health";
    scene.build = [](engine::World& world, engine::ScenePreparation*) {
        // The language table serves the scenes that follow from this world.
        game::LocalizationManager::ResetInstance(world);
        world.createObject("DataMgr").addComponent<game::DataMgr>();

        engine::GameObject& audio = world.createObject("AudioMgr");
        audio.addComponent<engine::SoundPlayer>();
        audio.addComponent<game::AudioMgr>().clips.click = game::SoundBank::Instance().click;
        audio.addComponent<game::AudioTool>();

        buildToastPanel(world);
        auto& rewardNode = world.createObject(kRewardNodeObject).addComponent<game::RewardNode>();
        // The node outlives this scene: the toast goes to the panel of the scene
        // the player is in.
        rewardNode.storeCleared.addSetupListener([] { showToast("data_cleared"); });

        // The stars behind the advisory.
        engine::GameObject& camera = world.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
    };
    return scene;
}

}  // namespace scenes
