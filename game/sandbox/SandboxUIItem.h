#pragma once

#include <cstdint>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemType.h"

namespace game {

class SandboxUIParent;

// An entry of the picker: its icon, name, lock badge and highlight; pressed,
// it becomes its page's choice, after a rewarded video while locked.
class SandboxUIItem : public engine::Component {
public:
    // Locked until a rewarded video is watched.
    bool reward = false;
    engine::SpriteRef img;
    // Position of the entry's template in the manager's list of its kind.
    int32_t index = 0;
    // On the page of other objects it also names the weapon.
    std::string name = "未知";
    ITEM_TYPE type = ITEM_TYPE::PAPER;
    // Looked up the first time they are needed, as are the children below,
    // unless the scene set-up filled them.
    engine::Handle<SandboxUIParent> parent;
    engine::Handle<engine::GameObject> selected;
    engine::Handle<engine::GameObject> video;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Image> icon;

    void Update_State();
    // Bound to the entry's button.
    void Clicked();
    void Selected();

protected:
    // Names what a locked entry and a weapon entry need of the scene.
    void awake() override;

private:
    // Fills the looked-up fields still empty, once; what is missing is logged.
    void LookUp();
    // The entry's unlock flag key, such as ALLIES_3.
    std::string UnlockKey() const;
    void Unlock();

    bool lookedUp_ = false;
};

}  // namespace game
