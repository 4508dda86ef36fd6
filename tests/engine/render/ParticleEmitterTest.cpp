/*
 * Plays particle effects in simulated time and counts or inspects the living particles. An emitter
 * starts as soon as its object is active, so the tests read a burst straight after adding it,
 * without running a frame. Expected counts and waiting times come from the emitter's own settings,
 * so most checks hold when a preset is retuned.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace testing_support {
namespace {

using engine::ParticleEmitter;
using engine::ParticlePreset;
using engine::ParticleSettings;

// Headless, with no renderer: effects play and stop all the same.
class ParticleEmitterTest : public EngineTest {
protected:
    ParticleEmitter& AddEmitter(ParticlePreset preset) {
        return world().createObject("Effect").addComponent<ParticleEmitter>(preset);
    }
};

TEST_F(ParticleEmitterTest, OneShotBurstsWhenEnabledAndDiesOut) {
    ParticleEmitter& explosion = AddEmitter(ParticlePreset::Explosion);
    const ParticleSettings& settings = explosion.settings();
    EXPECT_EQ(explosion.particles().size(), static_cast<size_t>(settings.burst));
    EXPECT_FALSE(explosion.isEmitting());
    // At half the shortest lifetime no particle can have died yet, so the whole burst must still
    // be there.
    Simulate(settings.minLifetime * 0.5f);
    EXPECT_EQ(explosion.particles().size(), static_cast<size_t>(settings.burst));
    // Together with the wait above this is longer than the longest lifetime, so every particle has
    // died.
    Simulate(settings.maxLifetime);
    EXPECT_TRUE(explosion.particles().empty());
    EXPECT_FALSE(explosion.isPlaying());
}

// Pooled effects are switched off and on again rather than made anew.
TEST_F(ParticleEmitterTest, StartsAgainWhenItsObjectIsActivatedAgain) {
    ParticleEmitter& sparks = AddEmitter(ParticlePreset::Sparks);
    Simulate(1.0f);
    ASSERT_FALSE(sparks.isPlaying());
    sparks.gameObject().setActive(false);
    sparks.gameObject().setActive(true);
    // The burst is counted without a frame in between: activation itself has to start it.
    EXPECT_EQ(sparks.particles().size(), static_cast<size_t>(sparks.settings().burst));
}

TEST_F(ParticleEmitterTest, ContinuousEffectEmitsAtItsRateUntilDisabled) {
    ParticleEmitter& jet = AddEmitter(ParticlePreset::Jet);
    // An enabled emitter puts itself on the render scene's list even though no renderer runs;
    // switching its object off must take it off again.
    EXPECT_EQ(engine::RenderScene::get().particleEmitters.size(), 1u);
    Simulate(0.1f);
    const float expected = jet.settings().rate * 0.1f;
    // Births fall on whole frames, so the count may be off by a little: at a rate of 100 a second,
    // 0.1 s would give 10, and 8 to 12 would pass.
    EXPECT_NEAR(static_cast<float>(jet.particles().size()), expected, 2.0f);
    // Past the longest lifetime, births and deaths balance.
    Simulate(1.0f);
    // Once balanced, the count lies between rate times shortest and rate times longest lifetime;
    // the added 1 makes up for the fraction the cast drops.
    EXPECT_LE(jet.particles().size(),
              static_cast<size_t>(jet.settings().rate * jet.settings().maxLifetime) + 1);
    EXPECT_GT(jet.particles().size(),
              static_cast<size_t>(jet.settings().rate * jet.settings().minLifetime) - 2);

    jet.gameObject().setActive(false);
    EXPECT_TRUE(jet.particles().empty());
    EXPECT_TRUE(engine::RenderScene::get().particleEmitters.empty());
}

TEST_F(ParticleEmitterTest, StopLetsTheLivingParticlesDieOut) {
    ParticleEmitter& flame = AddEmitter(ParticlePreset::Flame);
    Simulate(0.3f);
    flame.stop();
    const size_t alive = flame.particles().size();
    ASSERT_GT(alive, 0u);
    Step();
    EXPECT_LE(flame.particles().size(), alive);
    // Stopping ends the births only, so the effect counts as playing until its last particle is
    // gone.
    EXPECT_TRUE(flame.isPlaying());
    Simulate(flame.settings().maxLifetime);
    EXPECT_FALSE(flame.isPlaying());
}

TEST_F(ParticleEmitterTest, ParticlesLeaveAlongTheEmittersForwardAndFallWithGravity) {
    engine::GameObject& object = world().createObject("Gun");
    object.transform().setPosition({0, 10, 0});
    object.transform().setEulerAngles({0, 90, 0});  // forward is +X
    ParticleSettings settings = ParticleSettings::preset(ParticlePreset::Sparks);
    // Without spread every particle leaves exactly along +X, so any drift in z would be an error
    // in the direction.
    settings.spreadDegrees = 0.0f;
    // Far longer than the half second simulated, so that no particle dies before it is looked at.
    settings.minLifetime = settings.maxLifetime = 10.0f;
    auto& sparks = object.addComponent<ParticleEmitter>(settings);
    Simulate(0.5f);
    for (const auto& particle : sparks.particles()) {
        EXPECT_GT(particle.position.x, 1.0f);
        EXPECT_NEAR(particle.position.z, 0.0f, 1e-3f);
        EXPECT_LT(particle.position.y, 10.0f);
    }
}

// A template that carries an effect: every copy plays its own.
TEST_F(ParticleEmitterTest, TemplateCopiesPlayTheirEffect) {
    const engine::Template hit("Hit", [](engine::GameObject& root) {
        root.addComponent<ParticleEmitter>(ParticlePreset::Blood);
    });
    auto& first = world().instantiate(hit);
    auto& second = world().instantiate(hit);
    // No frame has run since the copies were made, so making a copy must itself start its effect,
    // and the second must have a full burst of its own.
    EXPECT_EQ(first.getComponent<ParticleEmitter>()->particles().size(),
              static_cast<size_t>(ParticleSettings::preset(ParticlePreset::Blood).burst));
    EXPECT_EQ(second.getComponent<ParticleEmitter>()->particles().size(),
              first.getComponent<ParticleEmitter>()->particles().size());
}

}  // namespace
}  // namespace testing_support
