/*
 * Simulates a particle effect on the CPU while its component is enabled. Enabling fetches the
 * clock, joins the render scene's list and calls play; each update then ages and moves the
 * particles, removes the dead and emits new ones. The settings fix how much storage is reserved,
 * and emit never goes past it. Size and colour are not stored per particle but worked out from its
 * age when asked for.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/RenderScene.h"
#include "engine/time/Clock.h"

namespace engine {

// Fields a preset does not name keep the defaults of ParticleSettings, so changing a default also
// changes the presets that leave it out. Jet, for one, has no burst, gravity or drag.
ParticleSettings ParticleSettings::preset(ParticlePreset preset) {
    ParticleSettings s;
    switch (preset) {
        case ParticlePreset::Jet:
            s = {.rate = 140.0f,
                 .minLifetime = 0.2f,
                 .maxLifetime = 0.35f,
                 .minSpeed = 6.0f,
                 .maxSpeed = 9.0f,
                 .spreadDegrees = 6.0f,
                 .startSize = 0.25f,
                 .endSize = 0.05f,
                 .startColor = {0.6f, 0.8f, 1.0f, 1.0f},
                 .endColor = {0.2f, 0.3f, 1.0f, 0.0f}};
            break;
        case ParticlePreset::Flame:
            s = {.rate = 70.0f,
                 .minLifetime = 0.45f,
                 .maxLifetime = 0.7f,
                 .minSpeed = 6.0f,
                 .maxSpeed = 8.0f,
                 .spreadDegrees = 7.0f,
                 .gravity = -1.5f,
                 .drag = 1.0f,
                 .startSize = 0.15f,
                 .endSize = 0.9f,
                 .startColor = {1.0f, 0.85f, 0.35f, 1.0f},
                 .endColor = {0.8f, 0.12f, 0.0f, 0.0f}};
            break;
        case ParticlePreset::Sparks:
            s = {.burst = 24,
                 .minLifetime = 0.2f,
                 .maxLifetime = 0.5f,
                 .minSpeed = 4.0f,
                 .maxSpeed = 9.0f,
                 .spreadDegrees = 70.0f,
                 .gravity = 9.8f,
                 .startSize = 0.06f,
                 .endSize = 0.02f,
                 .startColor = {1.0f, 0.9f, 0.5f, 1.0f},
                 .endColor = {1.0f, 0.4f, 0.1f, 0.0f},
                 .oneShot = true};
            break;
        case ParticlePreset::Smoke:
            s = {.rate = 14.0f,
                 .minLifetime = 2.0f,
                 .maxLifetime = 3.0f,
                 .minSpeed = 0.4f,
                 .maxSpeed = 1.0f,
                 .spreadDegrees = 25.0f,
                 .gravity = -0.4f,
                 .drag = 0.5f,
                 .startSize = 0.4f,
                 .endSize = 1.8f,
                 .startColor = {0.45f, 0.45f, 0.45f, 0.55f},
                 .endColor = {0.3f, 0.3f, 0.3f, 0.0f},
                 .additive = false};
            break;
        case ParticlePreset::Explosion:
            // A spread of 180 degrees opens the cone to a full sphere, so particles fly in every
            // direction.
            s = {.burst = 60,
                 .minLifetime = 0.4f,
                 .maxLifetime = 0.9f,
                 .minSpeed = 3.0f,
                 .maxSpeed = 10.0f,
                 .spreadDegrees = 180.0f,
                 .drag = 3.0f,
                 .startSize = 0.5f,
                 .endSize = 1.6f,
                 .startColor = {1.0f, 0.85f, 0.4f, 1.0f},
                 .endColor = {0.6f, 0.1f, 0.0f, 0.0f},
                 .oneShot = true};
            break;
        case ParticlePreset::Blood:
            s = {.burst = 20,
                 .minLifetime = 0.4f,
                 .maxLifetime = 0.7f,
                 .minSpeed = 2.0f,
                 .maxSpeed = 5.0f,
                 .spreadDegrees = 40.0f,
                 .gravity = 9.8f,
                 .startSize = 0.09f,
                 .endSize = 0.05f,
                 .startColor = {0.6f, 0.0f, 0.0f, 1.0f},
                 .endColor = {0.3f, 0.0f, 0.0f, 0.0f},
                 .additive = false,
                 .oneShot = true};
            break;
    }
    return s;
}

ParticleEmitter::ParticleEmitter(ParticlePreset preset)
    : ParticleEmitter(ParticleSettings::preset(preset)) {}

// The seed comes from the component's id, so emitters do not all play the same sequence. The last
// bit is forced to 1 because xorshift never leaves zero.
ParticleEmitter::ParticleEmitter(const ParticleSettings& settings)
    : settings_(settings), seed_(((id().index * 2654435761u) ^ (id().generation << 16)) | 1u) {
    particles_.reserve(capacity());
}

// Living particles are dropped, but emitting goes on or stays off as before; a new burst comes
// only with the next play. The reserved storage can grow here but does not shrink.
void ParticleEmitter::setSettings(const ParticleSettings& settings) {
    settings_ = settings;
    particles_.clear();
    particles_.reserve(capacity());
}

size_t ParticleEmitter::capacity() const {
    const float lifetime = std::max(settings_.maxLifetime, 0.0f);
    // The most particles that can be alive at a steady rate, plus one burst and one spare. Smoke
    // gives 14 * 3 + 0 + 1 = 43. Negative settings count as zero.
    return static_cast<size_t>(std::ceil(std::max(settings_.rate, 0.0f) * lifetime)) +
           static_cast<size_t>(std::max(settings_.burst, 0)) + 1;
}

void ParticleEmitter::play() {
    // Cleared first so that the burst finds the whole storage free.
    particles_.clear();
    owed_ = 0.0f;
    emitting_ = true;
    emit(settings_.burst);
    // The burst lives on after this, so isPlaying stays true until its last particle dies.
    if (settings_.oneShot) {
        emitting_ = false;
    }
}

float ParticleEmitter::sizeAt(const Particle& particle) const {
    // Goes from 0 at birth to 1 at death. Halfway through its life a Jet particle measures 0.25 +
    // (0.05 - 0.25) * 0.5 = 0.15. The division relies on emit never giving a lifetime of zero.
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return settings_.startSize + (settings_.endSize - settings_.startSize) * t;
}

Color ParticleEmitter::colorAt(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    // Alpha is blended along with the colour, so an end alpha of 0 fades the particle out.
    return settings_.startColor + (settings_.endColor - settings_.startColor) * t;
}

void ParticleEmitter::onEnable() {
    clock_ = &service<Clock>();
    RenderScene::enlist(RenderScene::get().particleEmitters, this);
    play();
}

void ParticleEmitter::onDisable() {
    RenderScene::delist(RenderScene::get().particleEmitters, this);
    emitting_ = false;
    // clear keeps the storage, so an object enabled again can play without allocating.
    particles_.clear();
}

void ParticleEmitter::update() {
    const float seconds = clock_->deltaTime();
    // The share of speed kept this frame: a drag of 3 over 0.1 s leaves 0.7. The floor at 0 stops
    // a long frame from turning particles round.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * seconds);
    const Vec3 pull{0.0f, -settings_.gravity * seconds, 0.0f};
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keep + pull;
        particle.position += particle.velocity * seconds;
    }
    // The dead go before new ones are emitted, which frees their places. Newcomers are not moved
    // until the next update, so they first appear at the emitter.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        // The fraction of a particle is carried over, so the rate holds at any frame rate. At 70 a
        // second and 0.02 s frames, 1.4 are owed: one is emitted and 0.4 kept, then 1.8 gives one
        // more, then 2.2 gives two.
        owed_ += settings_.rate * seconds;
        const auto whole = static_cast<int32_t>(owed_);
        owed_ -= static_cast<float>(whole);
        emit(whole);
    }
}

// Particles are placed in world space from the object's current placement. Those that do not fit
// in the storage are dropped, not owed for later; a count of zero or less emits nothing.
void ParticleEmitter::emit(int32_t count) {
    const Transform& placement = transform();
    const Vec3 origin = placement.position();
    const Quat rotation = placement.rotation();
    const float spread = glm::radians(std::clamp(settings_.spreadDegrees, 0.0f, 180.0f));
    // Never beyond the reserved storage, so a warm frame does not allocate.
    count =
        std::min<int32_t>(count, static_cast<int32_t>(particles_.capacity() - particles_.size()));
    for (int32_t i = 0; i < count; ++i) {
        // Uniform over the cap of the cone around +Z.
        const float cosAngle = 1.0f - random(0.0f, 1.0f) * (1.0f - std::cos(spread));
        const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
        const float turn = random(0.0f, glm::two_pi<float>());
        const Vec3 local{sinAngle * std::cos(turn), sinAngle * std::sin(turn), cosAngle};
        Particle particle;
        particle.position = origin;
        // The local direction has length 1, so the random factor is the particle's speed.
        particle.velocity = rotation * local * random(settings_.minSpeed, settings_.maxSpeed);
        // The lower bound keeps the divisions by lifetime in sizeAt and colorAt valid.
        particle.lifetime = std::max(random(settings_.minLifetime, settings_.maxLifetime), 1e-3f);
        particles_.push_back(particle);
    }
}

float ParticleEmitter::random(float low, float high) {
    // xorshift32: cheap, and each emitter keeps its own sequence.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly and, divided by 2^24, give a value from 0 to just under
    // 1. If they hold 8388608, the factor is 0.5 and random(2, 4) returns 3.
    return low + (high - low) * static_cast<float>(seed_ >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
