/*
 * Builds, once per process, the templates for shots, flames, burning ground, hit effects and the
 * death mark. Each goes through pooledTemplate, which marks the copy as pooled, runs the builder
 * given to it and leaves the copy inactive. The templates refer to one another: bullets carry the
 * effects they leave, and the flame carries its burning area, so makeTemplates has to make the
 * effects before the bullets and the area before the flame. Sizes come from the content store and
 * sounds from the sound bank.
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
#include "scenes/content/ContentStore.h"
#include "scenes/game/Layers.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Template;
using engine::Vec3;

// A glowing shape, so that shots read against a dark sky.
void glowing(GameObject& object, const engine::MeshRef& mesh, Color colour) {
    // The same colour serves as surface and as glow, so the shape keeps its hue without any light
    // on it.
    object.addComponent<engine::MeshRenderer>(mesh, engine::Material{colour, colour});
}

// A body that flies straight and is swept, so it cannot pass through walls.
void projectileBody(GameObject& root, float radius) {
    root.setLayer(kShotLayer);
    // The body first, so the collider becomes its shape.
    auto& body = root.addComponent<engine::Rigidbody>();
    // With gravity off, the shot holds its line instead of dropping over distance.
    body.setMass(0.05f);
    body.setUseGravity(false);
    root.addComponent<engine::SphereCollider>(radius);
}

// The particles at `sizes` (the content's, sized to be seen across a fight).
engine::ParticleSettings sized(engine::ParticleSettings settings, const ParticleSizes& sizes) {
    settings.startSize = sizes.start;
    settings.endSize = sizes.end;
    return settings;
}

engine::ParticleSettings hitSparks() {
    engine::ParticleSettings s = engine::ParticleSettings::preset(engine::ParticlePreset::Sparks);
    s.burst = 30;
    s.minSpeed = 3.0f;
    s.maxSpeed = 7.0f;
    // The content's sizes go on last, replacing whatever sizes the preset brought.
    return sized(s, content().effects.hitSparks);
}

engine::ParticleSettings hitBlood() {
    engine::ParticleSettings s = engine::ParticleSettings::preset(engine::ParticlePreset::Blood);
    s.burst = 26;
    s.startColor = {0.9f, 0.05f, 0.05f, 1.0f};
    return sized(s, content().effects.hitBlood);
}

// A white-hot blink where a shot lands, under the effect's own particles.
engine::ParticleSettings impactFlash() {
    // No preset is used here, so fields not named keep the struct's defaults. The particles hardly
    // move: at most 0.4 a second for 0.25 seconds, about 0.1 units, which keeps the flash at the
    // point of impact.
    return sized({.burst = 5,
                  .minLifetime = 0.15f,
                  .maxLifetime = 0.25f,
                  .minSpeed = 0.0f,
                  .maxSpeed = 0.4f,
                  .spreadDegrees = 180.0f,
                  .startColor = {1.0f, 0.95f, 0.8f, 1.0f},
                  .endColor = {1.0f, 0.6f, 0.2f, 0.0f},
                  .oneShot = true},
                 content().effects.hitFlash);
}

Template effect(std::string name, engine::ParticleSettings particles, float delay,
                engine::AudioClipRef sound, bool flash) {
    // The particle settings are captured by value, so they are fixed when the template is made.
    // The flash differs: impactFlash reads the content each time this builder runs.
    return pooledTemplate(std::move(name), [particles, delay, sound, flash](GameObject& root) {
        root.addComponent<engine::ParticleEmitter>(particles);
        if (flash) {
            // The flash needs its own child object, because the root's emitter already holds the
            // main particles.
            root.world()
                .createObject("Flash", &root.transform())
                .addComponent<engine::ParticleEmitter>(impactFlash());
        }
        auto& explosion = root.addComponent<game::Explosion>();
        explosion.delay = delay;
        // An effect without a clip, such as the hit sparks, gets no player, and its audioSource is
        // left unset.
        if (sound) {
            auto& player = root.addComponent<engine::SoundPlayer>();
            player.setClip(sound);
            explosion.audioSource = player;
        }
    });
}

// A shot that looks in flight like a glowing streak of `tracer`'s size
// trailing from it.
Template bullet(std::string name, const ShotTemplates& effects, Color colour, float radius,
                TracerSize tracer, bool rocket, bool ship, bool enemy) {
    // All four kinds of shot share this one mesh and differ only by scale and material.
    static const engine::MeshRef kBulletMesh = engine::Mesh::capsule(0.5f, 2.0f, 8);
    // The three effects are copied out of the half-filled set by name, so they must be made before
    // this call. A template assigned to the set later would not reach the shot.
    return pooledTemplate(std::move(name), [=, blood = effects.blood, hit = effects.hit,
                                            explosion = effects.explosion](GameObject& root) {
        projectileBody(root, radius);
        GameObject& look = root.world().createObject("Look", &root.transform());
        // The capsule mesh stands along Y; the shot flies along Z. Most of
        // the streak lies behind the shot, where it has just flown.
        look.transform().setLocalRotation(engine::quatFromEuler({90.0f, 0.0f, 0.0f}));
        // The mesh is 2 tall and 1 wide, so half the length as Y scale gives the full length. For
        // a tracer of length 1 the centre lies at -0.3 and the streak runs from 0.8 behind the
        // shot to 0.2 ahead of it.
        look.transform().setLocalPosition({0.0f, 0.0f, -tracer.length * 0.3f});
        look.transform().setLocalScale({tracer.width, tracer.length * 0.5f, tracer.width});
        glowing(look, kBulletMesh, colour);
        auto& shot = root.addComponent<game::Bullet>();
        shot.rocket = rocket;
        shot.shipBullet = ship;
        shot.enemyBullet = enemy;
        shot.blood = blood;
        // Rockets and ship shots burst in the explosion, while plain and enemy bullets leave the
        // sparks. Blood is given to all four.
        shot.explosion = rocket || ship ? explosion : hit;
    });
}

ShotTemplates makeTemplates() {
    const game::SoundBank& sounds = game::SoundBank::Instance();
    ShotTemplates made;
    made.blood = effect("Blood", hitBlood(), 1.0f, sounds.hit, true);
    made.hit = effect("Hit", hitSparks(), 0.6f, {}, true);
    made.explosion =
        effect("Explosion", engine::ParticleSettings::preset(engine::ParticlePreset::Explosion),
               1.5f, sounds.explosion, false);
    const EffectSizes& sizes = content().effects;
    made.bullet = bullet("Bullet", made, {1.0f, 0.85f, 0.4f, 1.0f}, 0.05f, sizes.bulletTracer,
                         false, false, false);
    made.rocket = bullet("Rocket", made, {1.0f, 0.5f, 0.2f, 1.0f}, 0.12f, sizes.rocketTracer, true,
                         false, false);
    made.shipBullet = bullet("ShipBullet", made, {0.4f, 0.9f, 1.0f, 1.0f}, 0.1f, sizes.shipTracer,
                             false, true, false);
    made.enemyBullet = bullet("EnemyBullet", made, {1.0f, 0.2f, 0.2f, 1.0f}, 0.05f,
                              sizes.enemyTracer, false, false, true);

    // The burning area lies with its forward axis out of the surface it burns on.
    made.fireField = pooledTemplate("FireField", [fireSizes = sizes.groundFire](GameObject& root) {
        root.setLayer(kShotLayer);
        // The volume is 2 deep and shifted 0.8 along forward, so it reaches from 0.2 behind the
        // surface to 1.8 in front of it.
        auto& area = root.addComponent<engine::BoxCollider>(Vec3(3.0f, 3.0f, 2.0f),
                                                            Vec3(0.0f, 0.0f, 0.8f));
        area.setTrigger(true);
        engine::ParticleSettings fire = engine::ParticleSettings::preset(engine::ParticlePreset::Flame);
        // A patch of flames about as wide as the area that burns.
        fire.rate = 60.0f;
        // At 60 a second and 0.6 to 1.0 seconds of life, between 36 and 60 flames are alive at
        // once.
        fire.minLifetime = 0.6f;
        fire.maxLifetime = 1.0f;
        fire.minSpeed = 1.0f;
        fire.maxSpeed = 2.2f;
        fire.spreadDegrees = 70.0f;
        root.addComponent<engine::ParticleEmitter>(sized(fire, fireSizes));
        root.addComponent<game::FireField>();
    });
    // Copies the burning area's template now, so fireField has to be assigned above this line.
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

Template pooledTemplate(std::string name, Template::Builder build) {
    // The builder is moved into the template, which keeps it for every later copy, so it must not
    // hold references to locals of its caller.
    return Template(std::move(name), [build = std::move(build)](GameObject& root) {
        root.addComponent<game::PooledObject>();
        build(root);
        // Comes after the builder, so that children and components are in place first and nothing
        // the builder does leaves the copy active.
        root.setActive(false);
    });
}

const ShotTemplates& shotTemplates() {
    // Made on the first call, so the content and sounds must be ready by then; changes to sizes
    // captured here have no effect later. makeTemplates must not call back into this function, as
    // re-entering a static's initialisation is undefined.
    static const ShotTemplates made = makeTemplates();
    return made;
}

}  // namespace scenes
