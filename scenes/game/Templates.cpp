/*
 * Builds the templates for projectiles, fire and one-shot effects, along with the wrapper that
 * prepares a template for the object pool. The first call to shotTemplates() runs makeTemplates(),
 * and later calls return the same set. Builders capture the templates they refer to by value, so
 * effects are made before the bullets that use them, and the burning area before the flame. Clips
 * are read from the sound bank during that first call, so they must be in place by then.
 */
#include "scenes/game/Templates.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "game/core/PooledObject.h"
#include "game/services/SoundBank.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/FireBullet.h"
#include "game/weapons/FireField.h"
#include "scenes/game/Layers.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Template;
using engine::Vec3;

// A glowing shape, so that shots read against a dark sky.
void glowing(GameObject& object, const engine::MeshRef& mesh, Color colour) {
    object.addComponent<engine::MeshRenderer>(mesh, engine::Material{colour, colour});
}

// A body that flies straight and is swept, so it cannot pass through walls.
void projectileBody(GameObject& root, float radius) {
    root.setLayer(kShotLayer);
    // The body first, so the collider becomes its shape.
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(0.05f);
    body.setUseGravity(false);
    root.addComponent<engine::SphereCollider>(radius);
}

Template effect(std::string name, engine::ParticlePreset preset, float delay,
                engine::AudioClipRef sound) {
    return pooledTemplate(std::move(name), [preset, delay, sound](GameObject& root) {
        root.addComponent<engine::ParticleEmitter>(preset);
        auto& explosion = root.addComponent<game::Explosion>();
        explosion.delay = delay;
        // An empty clip, as passed for "Hit", adds no player and leaves audioSource as it was.
        if (sound) {
            auto& player = root.addComponent<engine::SoundPlayer>();
            player.setClip(sound);
            explosion.audioSource = player;
        }
    });
}

Template bullet(std::string name, const ShotTemplates& effects, Color colour, float radius,
                bool rocket, bool ship, bool enemy) {
    static const engine::MeshRef kBulletMesh = engine::Mesh::capsule(0.5f, 3.0f, 8);
    // The three named captures copy just the effects needed; using effects inside the body would
    // make [=] copy the whole struct, which is still being filled.
    return pooledTemplate(std::move(name), [=, blood = effects.blood, hit = effects.hit,
                                            explosion = effects.explosion](GameObject& root) {
        projectileBody(root, radius);
        // The mesh sits on a child so that its turn and scale leave the root, which holds the body
        // and collider, untouched.
        GameObject& look = root.world().createObject("Look", &root.transform());
        // The capsule mesh stands along Y; the shot flies along Z.
        look.transform().setLocalRotation(engine::quatFromEuler({90.0f, 0.0f, 0.0f}));
        // The mesh has radius 0.5, so doubling the radius makes it match the collider: 0.05 gives
        // scale 0.1 and a drawn radius of 0.05.
        look.transform().setLocalScale(Vec3(radius * 2.0f));
        glowing(look, kBulletMesh, colour);
        auto& shot = root.addComponent<game::Bullet>();
        shot.rocket = rocket;
        shot.shipBullet = ship;
        shot.enemyBullet = enemy;
        shot.blood = blood;
        // This reads as (rocket || ship) ? explosion : hit, so plain and enemy bullets end in
        // sparks.
        shot.explosion = rocket || ship ? explosion : hit;
    });
}

ShotTemplates makeTemplates() {
    const game::SoundBank& sounds = game::SoundBank::Instance();
    ShotTemplates made;
    made.blood = effect("Blood", engine::ParticlePreset::Blood, 1.0f, sounds.hit);
    made.hit = effect("Hit", engine::ParticlePreset::Sparks, 0.6f, {});
    made.explosion = effect("Explosion", engine::ParticlePreset::Explosion, 1.5f, sounds.explosion);
    made.bullet = bullet("Bullet", made, {1.0f, 0.85f, 0.4f, 1.0f}, 0.05f, false, false, false);
    made.rocket = bullet("Rocket", made, {1.0f, 0.5f, 0.2f, 1.0f}, 0.12f, true, false, false);
    made.shipBullet =
        bullet("ShipBullet", made, {0.4f, 0.9f, 1.0f, 1.0f}, 0.1f, false, true, false);
    made.enemyBullet =
        bullet("EnemyBullet", made, {1.0f, 0.2f, 0.2f, 1.0f}, 0.05f, false, false, true);

    // The burning area lies with its forward axis out of the surface it burns on.
    made.fireField = pooledTemplate("FireField", [](GameObject& root) {
        root.setLayer(kShotLayer);
        // Two deep and centred at 0.8, the box runs from -0.2 to 1.8 along the forward axis:
        // mostly out of the surface, with a little behind it.
        auto& area = root.addComponent<engine::BoxCollider>(Vec3(3.0f, 3.0f, 2.0f),
                                                            Vec3(0.0f, 0.0f, 0.8f));
        area.setTrigger(true);
        engine::ParticleSettings fire = engine::ParticleSettings::preset(engine::ParticlePreset::Flame);
        fire.rate = 40.0f;
        fire.minSpeed = 1.0f;
        fire.maxSpeed = 2.0f;
        fire.spreadDegrees = 60.0f;
        root.addComponent<engine::ParticleEmitter>(fire);
        root.addComponent<game::FireField>();
    });
    made.flame = pooledTemplate("Flame", [field = made.fireField](GameObject& root) {
        projectileBody(root, 0.2f);
        root.addComponent<engine::ParticleEmitter>(engine::ParticlePreset::Flame);
        root.addComponent<game::FireBullet>().field = field;
    });
    made.death = pooledTemplate("DeathMark", [](GameObject& root) {
        static const engine::MeshRef kMark = engine::Mesh::cylinder(0.6f, 0.05f, 16);
        root.addComponent<engine::MeshRenderer>(
            kMark, engine::Material{{0.5f, 0.05f, 0.05f, 1.0f}, {0.2f, 0.0f, 0.0f, 1.0f}});
        root.addComponent<engine::ParticleEmitter>(engine::ParticlePreset::Smoke);
    });
    return made;
}

}  // namespace

// Wraps a builder so that PooledObject is on the root before it runs and the root is switched off
// after it; builders passed here need do neither.
Template pooledTemplate(std::string name, Template::Builder build) {
    return Template(std::move(name), [build = std::move(build)](GameObject& root) {
        root.addComponent<game::PooledObject>();
        build(root);
        root.setActive(false);
    });
}

const ShotTemplates& shotTemplates() {
    // The static is initialised once, even with several threads calling. makeTemplates() must not
    // call shotTemplates() itself, as that would re-enter the initialisation.
    static const ShotTemplates made = makeTemplates();
    return made;
}

}  // namespace scenes
