/*
 * Puts the sandbox's manager, recent placements, history, keeper and autosave on one object, and
 * wires them to the unit templates, the interface's controls and the places' spawn points. The
 * places come from the content store, so the content must be loaded before this runs.
 */
#include "scenes/game/SandboxSetup.h"

#include "engine/scene/World.h"
#include "game/sandbox/RecentPlacements.h"
#include "game/sandbox/SandboxAutosave.h"
#include "game/sandbox/SandboxHistory.h"
#include "game/sandbox/SandboxKeeper.h"
#include "game/sandbox/SandboxMgr.h"
#include "scenes/game/Places.h"
#include "scenes/game/UnitTemplates.h"
#include "scenes/game/interface/PlayInterface.h"

namespace scenes {

void buildSandbox(engine::World& world, const PlayInterface& controls,
                  const UnitTemplates& templates) {
    engine::GameObject& object = world.createObject("SandboxMgr");
    auto& manager = object.addComponent<game::SandboxMgr>();
    // What is placed goes on the picker's recent page.
    object.addComponent<game::RecentPlacements>();
    // Filled in after addComponent returns, so nothing that runs inside that call can read them.
    manager.papers = templates.papers;
    manager.enemies = templates.enemies;
    manager.allies = templates.allies;
    manager.ships = templates.ships;
    manager.construction = templates.construction;
    manager.video = controls.eraseVideo;
    manager.gameObject().addComponent<game::SandboxHistory>();
    auto& keeper = manager.gameObject().addComponent<game::SandboxKeeper>();
    for (const Place& place : places()) {
        // Pushed in the order of places(), so index 0 is the first place's spawn point.
        keeper.places.push_back(place.spawn);
    }
    manager.gameObject().addComponent<game::SandboxAutosave>().resumeOffer = controls.resumeOffer;
}

}  // namespace scenes
