#include "scenes/game/ShipTemplates.h"

#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "game/core/PooledObject.h"
#include "game/services/SoundBank.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/ShipWeapon.h"
#include "game/vehicles/TriggerTool.h"
#include "scenes/content/ContentStore.h"
#include "scenes/game/Catalogue.h"
#include "scenes/game/ChildObject.h"
#include "scenes/game/RestingPose.h"
#include "scenes/game/Templates.h"
#include "scenes/game/UnitBox.h"
#include "scenes/game/VehicleCamera.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

void boxLook(GameObject& object, Vec3 size, Color colour,
             Color glow = Color(0.0f, 0.0f, 0.0f, 1.0f)) {
    object.transform().setLocalScale(size);
    object.addComponent<engine::MeshRenderer>(unitBox(), engine::Material{colour, glow});
}

// The hull, its wings and the nose, in the body's axes (forward +Z).
void hullModel(GameObject& body, const UnitEntry& entry) {
    const Vec3 size = entry.size;
    boxLook(childObject(body, "Hull", Vec3(0.0f)), {size.x * 0.4f, size.y, size.z}, entry.colour);
    boxLook(childObject(body, "Wings", {0.0f, -size.y * 0.2f, -size.z * 0.1f}),
            {size.x, size.y * 0.2f, size.z * 0.4f}, entry.colour * 0.8f);
    boxLook(childObject(body, "Nose", {0.0f, 0.0f, size.z * 0.55f}),
            {size.x * 0.2f, size.y * 0.5f, size.z * 0.1f}, entry.colour * 0.9f);
}

// The cockpit lights, the view from behind the ship and the engine jets,
// all shown only while aboard: the character's own view is off with it.
void aboardParts(GameObject& body, game::Ship& ship, const UnitEntry& entry) {
    const Vec3 size = entry.size;
    GameObject& aboard = childObject(body, "Active", Vec3(0.0f));
    boxLook(childObject(aboard, "CockpitLights", {0.0f, size.y * 0.5f, size.z * 0.2f}),
            {size.x * 0.25f, size.y * 0.2f, size.z * 0.25f}, {0.3f, 0.9f, 1.0f, 1.0f},
            {0.2f, 0.7f, 0.9f, 1.0f});
    // A little down, so the hull sits low in the picture and the way ahead shows.
    vehicleCamera(aboard, "ShipCamera", {0.0f, size.y * 2.5f, -size.z * 2.0f}, 12.0f);
    ship.active = aboard;

    GameObject& exhausts = childObject(body, "Exhausts", {0.0f, 0.0f, -size.z * 0.5f});
    // The jets blow backwards, out of the hull's rear.
    exhausts.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    exhausts.addComponent<engine::ParticleEmitter>(engine::ParticlePreset::Jet);
    ship.exhausts = exhausts;
}

void guns(GameObject& body, game::Ship& ship, const UnitEntry& entry) {
    const ShipFlight& flight = entry.flight;
    static const engine::MeshRef kFlash = engine::Mesh::sphere(0.3f, 8, 6);
    const game::SoundBank& sounds = game::SoundBank::Instance();
    for (size_t index = 0; index < flight.guns.size(); ++index) {
        // Muzzles stand clear of the nose, so no volley meets its own hull.
        const Vec3 at = flight.guns[index] * Vec3(1.0f, entry.size.y, 1.0f) +
                        Vec3(0.0f, 0.0f, entry.size.z * 0.6f);
        GameObject& gunObject = childObject(body, "Gun" + std::to_string(index), at);
        auto& player = gunObject.addComponent<engine::SoundPlayer>();
        player.setClip(sounds.shotLaser);
        auto& gun = gunObject.addComponent<game::ShipWeapon>();
        gun.speed_Bullet = flight.bulletSpeed;
        gun.damage_Bullet = flight.bulletDamage;
        gun.distance_Bullet = flight.bulletRange;
        gun.bullet = shotTemplates().shipBullet;
        gun.spawn = childObject(gunObject, "Muzzle", {0.0f, 0.0f, 0.5f}).transform();
        GameObject& flash = childObject(gunObject, "Flash", {0.0f, 0.0f, 0.5f});
        flash.addComponent<engine::MeshRenderer>(
            kFlash, engine::Material{{0.5f, 0.95f, 1.0f, 1.0f}, {0.4f, 0.9f, 1.0f, 1.0f}});
        gun.flash = flash;
        gun.audioSource = player;
        ship.weapons.push_back(gun);
    }
}

// The volume that moves with the ship and connects it to the vehicle
// buttons while the character stands in it, and the exit point inside it.
void boarding(GameObject& body, game::Ship& ship, const UnitEntry& entry) {
    const Vec3 size = entry.size;
    const ShipFit& fit = content().ships;
    GameObject& volume = childObject(body, "Trigger", Vec3(0.0f));
    volume
        .addComponent<engine::BoxCollider>(Vec3(size.x + 2.0f * fit.boardingReach, size.y + 3.0f,
                                                size.z + 2.0f * fit.boardingReach))
        .setTrigger(true);
    auto& trigger = volume.addComponent<game::TriggerTool>();
    trigger.type = game::TRIGGER_TYPE::SHIP;
    trigger.parent = body;
    // Beside the hull, a hand over the ground it was placed on.
    ship.exitPoint =
        childObject(body, "ExitPoint",
                    {size.x * 0.5f + fit.exitOffset, 0.1f - size.y * 0.5f - fit.clearance, 0.0f})
            .transform();
}

void engineSound(GameObject& body, game::Ship& ship) {
    const game::SoundBank& sounds = game::SoundBank::Instance();
    auto& player = body.addComponent<engine::SoundPlayer>();
    player.setLoop(true);
    ship.audioSource = player;
    ship.clip_Deafult = sounds.shipEngine;
    ship.clip_Sprinting = sounds.shipBoost;
}

engine::Template shipTemplate(const UnitEntry& entry) {
    return engine::Template(std::string(entry.nameKey), [&entry](GameObject& root) {
        root.addComponent<game::PooledObject>();
        GameObject& body = childObject(
            root, "Ship", {0.0f, entry.size.y * 0.5f + content().ships.clearance, 0.0f});
        // The body first, so the hull's collider becomes its shape: game
        // code flies it, and units' reach volumes meet it.
        body.addComponent<engine::Rigidbody>().setKinematic(true);
        body.addComponent<engine::BoxCollider>(entry.size);
        body.addComponent<RestingPose>();
        auto& ship = body.addComponent<game::Ship>();
        ship.bs = entry.flight.boost;
        ship.speed_Move = entry.flight.speed;
        ship.speed_Rotate = entry.flight.turning;
        ship.interval = entry.flight.interval;
        ship.explosion = shotTemplates().explosion;
        hullModel(body, entry);
        aboardParts(body, ship, entry);
        guns(body, ship, entry);
        boarding(body, ship, entry);
        engineSound(body, ship);
    });
}

}  // namespace

std::vector<engine::Template> makeShipTemplates() {
    std::vector<engine::Template> made;
    for (const UnitEntry& entry : units(game::ITEM_TYPE::SHIPS)) {
        made.push_back(shipTemplate(entry));
    }
    return made;
}

}  // namespace scenes
