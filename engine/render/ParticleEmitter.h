#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Clock;

// The small effects of the game.
enum class ParticlePreset : int32_t { Jet, Flame, Sparks, Smoke, Explosion, Blood };

// How an effect's particles are born, move and fade.
struct ParticleSettings {
    // Particles a second while playing, and particles all at once on play.
    float rate = 0.0f;
    int32_t burst = 0;
    // Seconds, a random value between the two.
    float minLifetime = 0.5f;
    float maxLifetime = 1.0f;
    // Metres a second along the emitter's forward, within `spreadDegrees` of it.
    float minSpeed = 1.0f;
    float maxSpeed = 2.0f;
    float spreadDegrees = 10.0f;
    // Downward pull in metres a second squared (negative rises), and the
    // share of speed lost a second.
    float gravity = 0.0f;
    float drag = 0.0f;
    // Edge length of the camera-facing square, from birth to death.
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Glowing effects add their light; the others cover what lies behind.
    bool additive = true;
    // Bursts once on play and then stops emitting.
    bool oneShot = false;

    static ParticleSettings preset(ParticlePreset preset);
};

// An effect that plays while its object is active: it starts when enabled
// (from a template's copy as well as a pooled object handed out again) and
// stops, its particles gone, when disabled. Particles live in world space,
// so a jet leaves a trail behind a moving ship. Simulated in the frame
// whether or not anything draws it.
class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    explicit ParticleEmitter(ParticlePreset preset = ParticlePreset::Sparks);
    explicit ParticleEmitter(const ParticleSettings& settings);

    const ParticleSettings& settings() const { return settings_; }
    void setSettings(const ParticleSettings& settings);

    // Starts afresh (a one-shot bursts again); stop ends emitting and lets
    // the living particles die out.
    void play();
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    // True while emitting or while any particle is alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    float sizeAt(const Particle& particle) const;
    Color colorAt(const Particle& particle) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void emit(int32_t count);
    float random(float low, float high);
    size_t capacity() const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float owed_ = 0.0f;
    uint32_t seed_;
    // The frame clock, from onEnable on.
    const Clock* clock_ = nullptr;
};

}  // namespace engine
