#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ItemType.h"

namespace game {

class SandboxUIItem;

// A page of the picker: its entries of one kind and the one chosen.
class SandboxUIParent : public engine::Component {
public:
    ITEM_TYPE type = ITEM_TYPE::PAPER;
    std::vector<engine::Handle<SandboxUIItem>> items;
    // The entry chosen on this page, or none.
    engine::Handle<SandboxUIItem> selection;

    void Update_Items();
    SandboxUIItem* Selection() const;
    void Selection(SandboxUIItem* item);
    // Arms the weapon that belongs to the page, as showing it does; the
    // favourites and the recent page arm an entry's own page this way.
    void ArmWeapon();

protected:
    // Names the character its pages arm.
    void awake() override;
    void onEnable() override;
};

}  // namespace game
