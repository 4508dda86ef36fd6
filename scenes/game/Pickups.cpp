#include "scenes/game/Pickups.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/weapons/HolderTrigger.h"
#include "scenes/content/ContentStore.h"
#include "scenes/game/Catalogue.h"
#include "scenes/game/ModelLook.h"

namespace scenes {
namespace {

using engine::Vec3;

// The sizes of the crate a gun lies in and of the fuel can, over the pad.
constexpr Vec3 kCrateSize{0.8f, 0.5f, 0.6f};
constexpr Vec3 kCanSize{0.35f, 0.6f, 0.5f};
constexpr float kFloat = 0.3f;

void pickup(engine::World& world, std::string name, Vec3 at, game::HOLDER_TYPE type,
            int32_t weaponId, bool reward, engine::Color colour) {
    static const engine::MeshRef kPad = engine::Mesh::cylinder(0.6f, 0.05f, 16);
    engine::GameObject& object = world.createObject(std::move(name));
    object.transform().setPosition(at);
    // A glowing pad of the gun's colour under its crate, or under the fuel
    // can; the reward pickups glow gold.
    const engine::Color glow = reward ? content().pickups.rewardGlow : colour;
    // The pad glows on the ground; it throws no shadow of its own.
    object.addComponent<engine::MeshRenderer>(kPad, engine::Material{glow, glow * 0.6f})
        .setCastsShadows(false);
    const bool fuel = type == game::HOLDER_TYPE::JETPACK;
    const Vec3 size = fuel ? kCanSize : kCrateSize;
    const std::string_view model =
        fuel ? content().pickups.fuelModel : content().pickups.crateModel;
    modelLook(object, model, size, engine::Material{colour, colour * 0.2f})
        .transform()
        .setLocalPosition({0.0f, kFloat + size.y * 0.5f, 0.0f});
    auto& volume = object.addComponent<engine::BoxCollider>(Vec3(1.2f, 2.0f, 1.2f),
                                                           Vec3(0.0f, 1.0f, 0.0f));
    volume.setTrigger(true);
    auto& holder = object.addComponent<game::HolderTrigger>();
    holder.type = type;
    holder.weaponID = weaponId;
    holder.reward = reward;
}

}  // namespace

void buildPickups(engine::World& world, std::span<const Vec3> spots) {
    if (spots.empty()) {
        return;
    }
    // One pickup per spot, then a second row a little further on, and so
    // on, until every main gun lies somewhere at the place.
    const PickupRules& rules = content().pickups;
    size_t next = 0;
    auto spot = [&] {
        const size_t at = next++;
        return spots[at % spots.size()] +
               Vec3(0.0f, 0.0f, rules.rowGap * static_cast<float>(at / spots.size()));
    };
    pickup(world, "Pickup_Jetpack", spot(), game::HOLDER_TYPE::JETPACK, 0, false, rules.fuel);
    for (const WeaponEntry& entry : weapons()) {
        if (entry.type == game::WEAPON_TYPE::MAIN) {
            pickup(world, "Pickup_Weapon" + std::to_string(entry.id), spot(),
                   game::HOLDER_TYPE::WEAPON, entry.id, entry.id >= rules.rewardFrom, entry.colour);
        }
    }
}

}  // namespace scenes
