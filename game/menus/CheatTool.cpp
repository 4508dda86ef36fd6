#include "game/menus/CheatTool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/MessageMgr.h"

namespace game {
namespace {

constexpr float kToastSeconds = 2.0f;

// The character is made by the play scene; until a scene holds one, the
// character's tests have nothing to act on.
void reportNoCharacter(const char* operation) {
    engine::Log::warning(std::string("CheatTool: ") + operation +
                         ": there is no character in this scene; nothing done");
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
    reportNoCharacter(("Weapon_Cheat(" + std::to_string(id) + ")").c_str());
}

void CheatTool::Message_Cheat() {
    MessageMgr* toasts = MessageMgr::Instance.get();
    if (!toasts) {
        engine::Log::warning("CheatTool: Message_Cheat: there is no toast manager in this scene");
        return;
    }
    toasts->Show("信息内容提示测试", kToastSeconds);
}

void CheatTool::Position_Cheat(int32_t index) {
    reportNoCharacter(("Position_Cheat(" + std::to_string(index) + ")").c_str());
}

void CheatTool::Reload() {
    service<engine::KeyValueStore>().setString("Scene", "Game");
    service<engine::SceneManager>().loadScene("Loading");
}

void CheatTool::ClearData() { service<engine::KeyValueStore>().deleteAll(); }

}  // namespace game
