#include "scenes/game/Turrets.h"

#include <array>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "game/services/SoundBank.h"
#include "game/vehicles/BeamWeapon.h"
#include "game/vehicles/TriggerTool.h"
#include "game/vehicles/Turret.h"
#include "scenes/content/ContentStore.h"
#include "scenes/game/ChildObject.h"
#include "scenes/game/ModelLook.h"
#include "scenes/game/Places.h"
#include "scenes/game/UnitBox.h"
#include "scenes/game/VehicleCamera.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The turrets' own bodies sit on the one layer the beam passes through, so
// the beam never stops on the gun that fires it.
constexpr int32_t kTurretLayer = 17;

constexpr Color kMetal{0.45f, 0.48f, 0.52f, 1.0f};
constexpr Color kBeam{1.0f, 0.3f, 0.25f, 1.0f};

GameObject& boxPart(GameObject& parent, std::string name, Vec3 localPosition, Vec3 size,
                    Color colour, Color glow = Color(0.0f, 0.0f, 0.0f, 1.0f)) {
    GameObject& part = childObject(parent, std::move(name), localPosition);
    GameObject& look = childObject(part, "Look", Vec3(0.0f));
    look.transform().setLocalScale(size);
    look.addComponent<engine::MeshRenderer>(unitBox(), engine::Material{colour, glow});
    return part;
}

// Moves the model's part `name` onto `pivot`, which is put where the part
// turns about, so that turning the pivot turns the part.
void turnsWith(GameObject& look, std::string_view name, GameObject& pivot) {
    engine::Transform* part = look.transform().find(name);
    if (!part) {
        return;
    }
    pivot.transform().setPosition(part->position());
    part->setParent(&pivot.transform());
}

// The beam gun on the pitch pivot: the muzzle, the beam drawn from it in its
// own axes, and the hit effect the gun moves to what the beam meets.
game::BeamWeapon& beamGun(GameObject& pitch, GameObject& root) {
    GameObject& gun = childObject(pitch, "Beam", Vec3(0.0f));
    auto& beam = gun.addComponent<game::BeamWeapon>();
    beam.damage = content().turrets.beamDamage;
    beam.damageInterval = content().turrets.damageInterval;
    GameObject& muzzle = childObject(gun, "Muzzle", {0.0f, 0.0f, content().turrets.muzzleAhead});
    beam.unit = muzzle.transform();

    GameObject& shoot = childObject(muzzle, "ShootEffect", Vec3(0.0f));
    auto& line = shoot.addComponent<engine::LineRenderer>();
    line.width = 0.15f;
    line.color = kBeam;
    const std::array<Vec3, 2> points{Vec3(0.0f), Vec3(0.0f)};
    line.setPoints(points);
    shoot.addComponent<engine::ParticleEmitter>(engine::ParticlePreset::Sparks);
    beam.shootEffect = shoot.transform();
    beam.beamLine = line;

    GameObject& hit = childObject(root, "HitEffect", Vec3(0.0f));
    hit.addComponent<engine::ParticleEmitter>(engine::ParticlePreset::Sparks);
    static const engine::MeshRef kGlow = engine::Mesh::sphere(0.35f, 12, 8);
    hit.addComponent<engine::MeshRenderer>(kGlow, engine::Material{kBeam, kBeam});
    beam.hitEffect = hit.transform();
    return beam;
}

// A green light on the gun head and the gunner's view over the barrel,
// shown while manned: the character's own view is off with it.
GameObject& mannedParts(GameObject& pitch) {
    GameObject& manned = childObject(pitch, "Active", Vec3(0.0f));
    boxPart(manned, "Light", {0.0f, 0.25f, 0.0f}, {0.2f, 0.1f, 0.2f}, {0.2f, 1.0f, 0.4f, 1.0f},
            {0.1f, 0.8f, 0.3f, 1.0f});
    vehicleCamera(manned, "TurretCamera", {0.0f, 1.3f, -3.2f}, 8.0f);
    return manned;
}

void turret(engine::World& world, const TurretSpot& spot, size_t number) {
    // The content's reader checked that the place is one of the places.
    const Place& place = places()[spot.place];
    GameObject& root = world.createObject("Turret" + std::to_string(number));
    root.transform().setPosition(place.origin() + spot.offset);

    const TurretRules& rules = content().turrets;
    GameObject& base = childObject(root, "Base", {0.0f, rules.baseSize.y * 0.5f, 0.0f});
    base.setLayer(kTurretLayer);
    base.addComponent<engine::BoxCollider>(rules.baseSize);

    // The head turns about its pivot and the barrels tip about theirs, each
    // carrying its part of the model; where the model is missing, a box
    // stands in and the pivots keep where they would be.
    GameObject& look = modelLook(root, rules.model, rules.size, engine::Material{kMetal});
    look.transform().setLocalPosition({0.0f, rules.size.y * 0.5f, 0.0f});
    GameObject& yaw = childObject(root, "Horizontal", {0.0f, 0.8f, 0.0f});
    GameObject& pitch = childObject(yaw, "Vertical", {0.0f, 0.32f, 0.13f});
    turnsWith(look, "Head", yaw);
    turnsWith(look, "Barrels", pitch);

    auto& gun = root.addComponent<game::Turret>();
    gun.horizontal = yaw.transform();
    gun.vertical = pitch.transform();
    gun.weapon = beamGun(pitch, root);
    gun.disabled = boxPart(root, "Disabled", {0.0f, 0.55f, 0.55f}, {0.4f, 0.2f, 0.02f},
                           {0.8f, 0.1f, 0.1f, 1.0f}, {0.6f, 0.05f, 0.05f, 1.0f});
    gun.active = mannedParts(pitch);
    // Behind the gun, inside the volume, so stepping out of it lets go of the turret.
    gun.exitPoint = childObject(root, "ExitPoint", {0.0f, Place::kSpawnHeight, -2.2f}).transform();
    auto& sound = root.addComponent<engine::SoundPlayer>();
    sound.setClip(game::SoundBank::Instance().beam);
    sound.setLoop(true);
    gun.audioSource = sound;

    GameObject& volume = childObject(root, "Trigger", {0.0f, 1.5f, 0.0f});
    volume.setLayer(kTurretLayer);
    volume.addComponent<engine::BoxCollider>(Vec3(6.0f, 3.0f, 6.0f)).setTrigger(true);
    auto& trigger = volume.addComponent<game::TriggerTool>();
    trigger.type = game::TRIGGER_TYPE::TURRET;
    trigger.parent = root;
}

}  // namespace

void buildTurrets(engine::World& world) {
    const std::vector<TurretSpot>& spots = content().turrets.spots;
    for (size_t index = 0; index < spots.size(); ++index) {
        turret(world, spots[index], index);
    }
}

}  // namespace scenes
