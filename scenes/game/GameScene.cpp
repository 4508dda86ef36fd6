#include "scenes/game/GameScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/nav/NavigationService.h"
#include "engine/nav/WalkableSurface.h"
#include "engine/scene/World.h"
#include "game/core/PoolMgr.h"
#include "game/menus/GuideMgr.h"
#include "game/player/Camera_Rotation.h"
#include "game/services/LocalizationManager.h"
#include "scenes/ToastPanel.h"
#include "scenes/content/ContentStore.h"
#include "scenes/game/CharacterRig.h"
#include "scenes/game/ContentRefusal.h"
#include "scenes/game/FigureAnimations.h"
#include "scenes/game/Pickups.h"
#include "scenes/game/Places.h"
#include "scenes/game/SandboxSetup.h"
#include "scenes/game/Turrets.h"
#include "scenes/game/UnitTemplates.h"
#include "scenes/game/WorldBuilder.h"
#include "scenes/game/interface/PlayInterface.h"

namespace scenes {

engine::SceneDefinition gameScene() {
    engine::SceneDefinition scene;
    scene.name = "Game";
    // The loader frees the sprites the scene it left used, and decoding all
    // of the interface's again in the build held up the frame that shows
    // the play scene: the loader's frames decode them, one a frame.
    scene.warmUp = [] {
        auto names =
            std::make_shared<std::vector<std::string>>(engine::SpriteLibrary::namesIn("Sprites"));
        return [names, next = size_t{0}]() mutable {
            if (next < names->size()) {
                engine::SpriteLibrary::load((*names)[next++]);
            }
            return next < names->size();
        };
    };
    scene.build = [](engine::World& world, engine::ScenePreparation*) {
        // The content files are read first: a scene half built from a
        // wrong file would play wrong, so none is built.
        if (const auto fault = reloadContent()) {
            refuseThePlayScene(world, *fault);
            return;
        }
        game::LocalizationManager::ResetInstance(world);
        game::PoolMgr::Instance(world).Reset();
        buildToastPanel(world);

        buildWorld(world);
        // The mesh is built from the world's floors off the main thread and
        // comes into use within the first frames; nothing walks before the
        // player has placed a unit.
        world.services().get<engine::NavigationService>().buildInBackground(
            engine::WalkableSurface::gather(world));

        const PlayInterface controls = buildPlayInterface(world);
        engine::AnimationPoseLibrary& poses =
            world.services().get<engine::AnimationService>().poses();
        buildCharacter(world, controls, places().front().spawn, poses);
        // The tutorial turns the character's view before each placement.
        if (engine::GameObject* player = world.find("Player"); player && controls.guide) {
            controls.guide->rotation = player->getComponent<game::Camera_Rotation>();
        }
        buildSandbox(world, controls, makeUnitTemplates(makeUnitController(poses)));
        buildTurrets(world);
        for (const Place& place : places()) {
            buildPickups(world, place.pickupSpots);
        }
    };
    return scene;
}

}  // namespace scenes
