#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/core/ItemType.h"
#include "game/core/ManagerInstance.h"

namespace game {

class SandboxItem;

// The register of everything the player placed: places the picker's choice,
// starts and stops fights, finds each unit its opponent, and erases all.
class SandboxMgr : public engine::Component {
public:
    static constexpr ManagerInstance<SandboxMgr> Instance{};

    // The templates of each kind, indexed by the picker's stored choice.
    std::vector<engine::Template> papers;
    std::vector<engine::Template> enemies;
    std::vector<engine::Template> allies;
    std::vector<engine::Template> ships;
    std::vector<engine::Template> construction;
    // Shown exactly when no free erase is left.
    engine::Handle<engine::GameObject> video;
    // Placed units that take part in fights.
    std::vector<engine::Handle<SandboxItem>> movableItems;
    std::vector<engine::Handle<SandboxItem>> allieItems;
    // Paper targets and enemies.
    std::vector<engine::Handle<SandboxItem>> enemyItems;
    // Every object placed, which may already be back in the pool.
    std::vector<engine::Handle<engine::GameObject>> allItems;
    bool fighting = false;

    // Places the current picker choice.
    void Create(engine::Vec3 createPos);
    void Fight();
    void StopFight();
    // Removes everything placed.
    void Erase();
    // Takes a unit off the lists when it returns to the pool.
    void ClearItem(SandboxItem& item);
    // The opponent the unit should attack, or none.
    engine::Transform* NearestTarget(const SandboxItem& item) const;

protected:
    // Registers, names what the set-up must give, and places and fights
    // what the hand weapons ask for.
    void awake() override;
    void start() override;

private:
    // The template list of a kind; none for the kinds that place nothing.
    const std::vector<engine::Template>* TemplatesOf(ITEM_TYPE type) const;
    void SetUnitsFighting(bool fight);
    // Shows `video` exactly when no free erase is left.
    void ShowVideoMarker();
};

}  // namespace game
