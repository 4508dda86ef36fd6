/*
 * Carries out the test panel's actions on the character, the toasts, the stored data and the
 * scenes. The panel outlives the scene it was made in, so the character and toast manager are
 * looked up at each press instead of being kept; when a needed one is missing, the helper logs a
 * warning naming the operation and the action stops before changing anything. awake must run
 * before update, which uses the input pointer unchecked.
 */
#include "game/menus/CheatTool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/MessageMgr.h"
#include "game/player/Character.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

constexpr float kToastSeconds = 2.0f;

// Ids up to this one are main weapons, chosen by id; higher ones are slots.
constexpr int32_t kLastMainWeaponId = 6;

// The character and the toasts are made by the play scene; the panel
// survives into scenes without them, where its buttons have nothing to act on.
template <class Manager>
Manager* inThisScene(const engine::Component& panel, const ManagerInstance<Manager>& instance,
                     const std::string& operation, const char* what) {
    Manager* manager = instance.in(panel);
    if (!manager) {
        engine::Log::warning("CheatTool: " + operation + ": there is no " + what +
                             " in this scene; nothing done");
    }
    return manager;
}

Character* characterFor(const engine::Component& panel, const std::string& operation) {
    return inThisScene(panel, Character::Instance, operation, "character");
}

MessageMgr* toastsFor(const engine::Component& panel, const std::string& operation) {
    return inThisScene(panel, MessageMgr::Instance, operation, "toast manager");
}

}  // namespace

void CheatTool::awake() {
    input = &service<engine::Input>();
    gameObject().world().keepAcrossLoads(gameObject());
}

void CheatTool::update() {
    if (input->wentDown(engine::Key::F9)) {
        if (engine::GameObject* shown = panel.get()) {
            shown->setActive(!shown->activeSelf());
        }
    }
}

void CheatTool::Weapon_Cheat(int32_t id) {
    const std::string operation = "Weapon_Cheat(" + std::to_string(id) + ")";
    Character* character = characterFor(*this, operation);
    if (!character) {
        return;
    }
    // Id 3 goes through GetWeapon(3) and ends with Switch_Weapon(1); id 7 reads weapons[7] and
    // ends with Switch_Weapon(2). In both branches the weapon is assigned before the switch.
    if (id <= kLastMainWeaponId) {
        character->MainWeapon(character->GetWeapon(id));
        character->Switch_Weapon(1);
        return;
    }
    // The id is at least 7 here, so the cast to an unsigned type cannot wrap. A list too short for
    // the id and an empty slot both give null and end in the warning.
    Weapon* weapon = static_cast<size_t>(id) < character->weapons.size()
                         ? character->weapons[static_cast<size_t>(id)].get()
                         : nullptr;
    if (!weapon) {
        engine::Log::warning("CheatTool: " + operation + ": the character has no weapon in slot " +
                             std::to_string(id) + "; nothing done");
        return;
    }
    character->OtherWeapon(weapon);
    character->Switch_Weapon(2);
}

void CheatTool::Message_Cheat() {
    if (MessageMgr* toasts = toastsFor(*this, "Message_Cheat")) {
        toasts->Show("信息内容提示测试", kToastSeconds);
    }
}

void CheatTool::Position_Cheat(int32_t index) {
    const std::string operation = "Position_Cheat(" + std::to_string(index) + ")";
    Character* character = characterFor(*this, operation);
    if (!character) {
        return;
    }
    // Looked up before the mover is switched off, so that this early return cannot leave the
    // character with a disabled mover.
    MessageMgr* toasts = toastsFor(*this, operation);
    if (!toasts) {
        return;
    }
    // The mover would otherwise keep the character where its body was.
    engine::CharacterController* mover =
        character->gameObject().getComponent<engine::CharacterController>();
    if (mover) {
        mover->setEnabled(false);
    }
    // The sign is tested before the cast, since -1 would become a huge unsigned index. A bad index
    // shows no toast and moves nothing, but still reaches the enabling of the mover below.
    if (index >= 0 && static_cast<size_t>(index) < places.size()) {
        const Destination& place = places[static_cast<size_t>(index)];
        toasts->Show(place.toast, kToastSeconds);
        character->transform().setPosition(place.position);
    }
    if (mover) {
        mover->setEnabled(true);
    }
}

void CheatTool::Reload() {
    // Written before the load is requested, so the key is already in the store when the "Loading"
    // scene runs.
    service<engine::KeyValueStore>().setString("Scene", "Game");
    service<engine::SceneManager>().loadScene("Loading");
}

void CheatTool::ClearData() {
    service<engine::KeyValueStore>().deleteAll();
}

}  // namespace game
