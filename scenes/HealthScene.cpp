#include "scenes/HealthScene.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/DataMgr.h"
#include "game/core/RewardNode.h"
#include "game/services/AudioMgr.h"
#include "game/services/LocalizationManager.h"
#include "game/services/SoundBank.h"

namespace scenes {

engine::SceneDefinition healthScene() {
    engine::SceneDefinition scene;
    scene.name = "Health";
    scene.build = [](engine::World& world, engine::ScenePreparation*) {
        // The Delete key's toast reads the table in every scene.
        game::LocalizationManager::ResetInstance(world);
        world.createObject("DataMgr").addComponent<game::DataMgr>();

        engine::GameObject& audio = world.createObject("AudioMgr");
        audio.addComponent<engine::SoundPlayer>();
        audio.addComponent<game::AudioMgr>().clips.click = game::SoundBank::Instance().click;
        audio.addComponent<game::AudioTool>();

        world.createObject(kRewardNodeObject).addComponent<game::RewardNode>();

        // The stars behind the advisory.
        engine::GameObject& camera = world.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
    };
    return scene;
}

}  // namespace scenes
