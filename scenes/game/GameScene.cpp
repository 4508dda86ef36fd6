#include "scenes/game/GameScene.h"

#include <functional>
#include <memory>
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
namespace {

// The interface's sprites, decoded while the loader shows its bar: the
// loader frees the sprites the scene it left used, and decoding them all
// again in the build held up the frame that shows the play scene.
struct DecodedSprites : engine::ScenePreparation {
    std::vector<engine::SpriteRef> sprites;
};

}  // namespace

engine::SceneDefinition gameScene() {
    engine::SceneDefinition scene;
    scene.name = "Game";
    scene.prepare = [](const std::function<void(float)>&) {
        auto decoded = std::make_unique<DecodedSprites>();
        decoded->sprites = engine::SpriteLibrary::decodeFolder("Sprites");
        return decoded;
    };
    scene.build = [](engine::World& world, engine::ScenePreparation* prepared) {
        if (auto* decoded = dynamic_cast<DecodedSprites*>(prepared)) {
            for (engine::SpriteRef& sprite : decoded->sprites) {
                engine::SpriteLibrary::keep(std::move(sprite));
            }
        }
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
