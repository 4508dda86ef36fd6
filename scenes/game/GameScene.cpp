#include "scenes/game/GameScene.h"

#include "engine/anim/AnimationService.h"
#include "engine/nav/NavigationService.h"
#include "engine/nav/WalkableSurface.h"
#include "engine/scene/World.h"
#include "game/core/PoolMgr.h"
#include "game/menus/GuideMgr.h"
#include "game/player/Camera_Rotation.h"
#include "game/services/LocalizationManager.h"
#include "scenes/ToastPanel.h"
#include "scenes/game/CharacterRig.h"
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
    scene.build = [](engine::World& world, engine::ScenePreparation*) {
        game::LocalizationManager::ResetInstance(world);
        game::PoolMgr::Instance().Reset(world);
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
