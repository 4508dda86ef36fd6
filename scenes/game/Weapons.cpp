#include "scenes/game/Weapons.h"

#include <map>
#include <memory>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "game/services/SoundBank.h"
#include "game/weapons/Weapon.h"
#include "looks/FigureLooks.h"
#include "scenes/content/ContentStore.h"
#include "scenes/game/Catalogue.h"
#include "scenes/game/FigureAnimations.h"
#include "scenes/game/ModelLook.h"
#include "scenes/game/Templates.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;
using game::WEAPON_TYPE;

// The shot each kind of weapon sounds with.
engine::AudioClipRef shotSound(const WeaponEntry& entry) {
    // The bank is read while the weapon is being built, so it must hold its clips before
    // buildWeapons runs. Rocket launchers of type MAIN take the default rifle shot.
    const game::SoundBank& sounds = game::SoundBank::Instance();
    switch (entry.type) {
        case WEAPON_TYPE::GRAVY: return sounds.shotPlacement;
        case WEAPON_TYPE::SERINGE: return sounds.shotSyringe;
        case WEAPON_TYPE::WATER: return sounds.water;
        case WEAPON_TYPE::FIRE: return sounds.flame;
        default: return sounds.shotRifle;
    }
}

// Only the sign of `side` picks the name, while its size scales the offset: -1 gives Water1 at x
// -0.05 and 1 gives Water2 at 0.05, two jets 0.1 apart.
engine::ParticleEmitter& waterJet(engine::World& world, engine::Transform& muzzle, float side) {
    GameObject& jet = world.createObject(side < 0 ? "Water1" : "Water2", &muzzle);
    jet.transform().setLocalPosition({side * 0.05f, 0.0f, 0.0f});
    return jet.addComponent<engine::ParticleEmitter>(engine::ParticlePreset::Jet);
}

GameObject& muzzleFlash(engine::World& world, engine::Transform& muzzle) {
    static const engine::MeshRef kFlash = engine::Mesh::sphere(0.5f, 8, 6);
    GameObject& flash = world.createObject("Flash", &muzzle);
    // A flare drawn out along the barrel, ahead of the muzzle.
    const EffectSizes& sizes = content().effects;
    flash.transform().setLocalPosition({0.0f, 0.0f, sizes.muzzleFlashLength * 0.27f});
    flash.transform().setLocalScale(
        {sizes.muzzleFlashWidth, sizes.muzzleFlashWidth, sizes.muzzleFlashLength});
    flash.addComponent<engine::MeshRenderer>(
        kFlash, engine::Material{{1.0f, 0.8f, 0.3f, 1.0f}, {1.0f, 0.7f, 0.2f, 1.0f}});
    return flash;
}

// How the figure's hand socket is turned on its arm.
const engine::Quat kSocketTurn = engine::quatFromEuler({90.0f, 0.0f, 0.0f});
// The flamethrower sprays a little downwards, so its flames land on the
// ground within their reach.
constexpr float kFlameDip = 12.0f;

// The described grip named `name`; the content files name only these.
const looks::Grip& gripNamed(std::string_view name) {
    for (const looks::Grip& grip : looks::kGrips) {
        if (grip.name == name) {
            return grip;
        }
    }
    return looks::kGrips.front();
}

using Controller = std::shared_ptr<const engine::AnimatorController>;

// The figure's controller for a grip, made the first time a weapon needs it.
class Controllers {
public:
    explicit Controllers(engine::AnimationPoseLibrary& poses) : poses_(poses) {}
    Controller forGrip(std::string_view grip) {
        Controller& made = made_[std::string(grip)];
        if (!made) {
            made = makePlayerController(poses_, grip);
        }
        return made;
    }

private:
    engine::AnimationPoseLibrary& poses_;
    std::map<std::string, Controller> made_;
};

game::Weapon& buildOne(engine::World& world, engine::Transform& hand, const WeaponEntry& entry,
                       Controllers& controllers) {
    GameObject& object = world.createObject(std::string(entry.nameKey), &hand);
    // The hand holds the weapon level and straight ahead in the grip's pose
    // (the hand's socket points down the arm), so that shots fly where the
    // character faces.
    object.transform().setLocalRotation(
        glm::inverse(engine::quatFromEuler(gripNamed(entry.grip).rightArm) * kSocketTurn));
    // The barrel points the way the hand points; the muzzle sits clear of the
    // character's own capsule, so no shot starts inside it.
    GameObject& look = modelLook(object, entry.model, {entry.thickness, entry.height, entry.length},
                                 engine::Material{entry.colour});
    look.transform().setLocalPosition({0.0f, 0.0f, entry.length * 0.5f});
    engine::Transform* magazine = look.transform().find("Magazine");

    GameObject& muzzle = world.createObject("Muzzle", &object.transform());
    muzzle.transform().setLocalPosition({0.0f, 0.0f, entry.length + 0.05f});

    auto& weapon = object.addComponent<game::Weapon>();
    weapon.id = entry.id;
    weapon.type = entry.type;
    weapon.shootInterval = entry.shootInterval;
    weapon.bulletSpeed = entry.bulletSpeed;
    weapon.maxDistance = entry.maxDistance;
    weapon.defaultDamage = entry.defaultDamage;
    weapon.rewardDamage = entry.rewardDamage;
    weapon.icon = engine::SpriteLibrary::load(entry.icon);
    weapon.muzzle = muzzle;
    if (magazine) {
        weapon.magazine = magazine->gameObject();
    }
    weapon.controller = controllers.forGrip(entry.grip);

    auto& shot = object.addComponent<engine::SoundPlayer>();
    shot.setClip(shotSound(entry));
    weapon.audioSource = shot;

    const ShotTemplates& shots = shotTemplates();
    switch (entry.type) {
        case WEAPON_TYPE::MAIN: {
            weapon.bullet = entry.rocket ? shots.rocket : shots.bullet;
            weapon.flash = muzzleFlash(world, muzzle.transform());
            auto& reload = world.createObject("Reload", &object.transform())
                               .addComponent<engine::SoundPlayer>();
            reload.setClip(game::SoundBank::Instance().reload);
            weapon.reloadAudio = reload;
            break;
        }
        case WEAPON_TYPE::FIRE: {
            weapon.bullet = shots.flame;
            muzzle.transform().setLocalEulerAngles({kFlameDip, 0.0f, 0.0f});
            GameObject& flame = world.createObject("Flamethrower", &muzzle.transform());
            flame.addComponent<engine::ParticleEmitter>(engine::ParticlePreset::Flame);
            weapon.flamethrower = flame;
            break;
        }
        case WEAPON_TYPE::WATER:
            weapon.water1 = waterJet(world, muzzle.transform(), -1.0f);
            weapon.water2 = waterJet(world, muzzle.transform(), 1.0f);
            break;
        default: break;
    }
    object.setActive(false);
    return weapon;
}

}  // namespace

WeaponSet buildWeapons(engine::World& world, engine::Transform& hand,
                       engine::AnimationPoseLibrary& poses) {
    Controllers controllers(poses);
    WeaponSet set;
    for (const WeaponEntry& entry : weapons()) {
        game::Weapon& made = buildOne(world, hand, entry, controllers);
        // The placement gun is kept twice: here and, like the others, in its slot.
        if (entry.type == WEAPON_TYPE::GRAVY) {
            set.gravy = made;
        }
        // Entries may come in any slot order. If slot 3 comes first, the list grows to four and
        // slots 0 to 2 hold empty handles until their entries arrive. Slots must be zero or more
        // because of the cast, and a repeated slot keeps the later weapon.
        if (set.slots.size() <= static_cast<size_t>(entry.slot)) {
            set.slots.resize(static_cast<size_t>(entry.slot) + 1);
        }
        set.slots[static_cast<size_t>(entry.slot)] = made;
    }
    return set;
}

}  // namespace scenes
