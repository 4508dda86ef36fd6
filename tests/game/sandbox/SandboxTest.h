#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Template.h"
#include "game/core/ItemType.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/support/EngineTest.h"

namespace game {
class Character;
class MessageMgr;
}  // namespace game

namespace testing_support {

// How a unit template is made.
struct UnitSpec {
    std::string name = "Unit";
    game::ITEM_TYPE type = game::ITEM_TYPE::ENEMIES;
    game::ATTACK_TYPE attack = game::ATTACK_TYPE::MELEE;
    bool movable = true;
    bool animator = true;
    bool agent = true;
    float health = 100.0f;
    float damage = 10.0f;
    float interval = 1.0f;
};

// A play scene cut down to what the sandbox needs: the settings, the pool,
// the toast panel, the canvas hub's board button, the character (tagged
// "Player", with a solid body) and the sandbox manager with its erase
// marker; on request a 60 m floor with its navigation mesh.
class SandboxTest : public EngineTest {
protected:
    SandboxTest();

    // Builds the navigation mesh of a level floor at y = 0.
    void InstallFloor();
    // A unit template: its tag by side, a 1 m solid body, a 2 m contact
    // sensor, and the parts `spec` asks for.
    static engine::Template UnitTemplate(const UnitSpec& spec);
    // Places the unit of `type` and `index` at `position` through the manager.
    void Place(game::ITEM_TYPE type, int32_t index, engine::Vec3 position);
    // The unit placed last.
    game::SandboxItem& Last() const;
    std::string Toast() const;

    game::SandboxMgr* manager = nullptr;
    game::Character* character = nullptr;
    game::MessageMgr* messages = nullptr;
    engine::GameObject* video = nullptr;
    engine::GameObject* enterBtn = nullptr;
    engine::GameObject* toastPanel = nullptr;
};

// The states a unit's animation triggers lead to: "Idle", "Run", "Fight", "Death".
std::shared_ptr<const engine::AnimatorController> UnitController();

}  // namespace testing_support
