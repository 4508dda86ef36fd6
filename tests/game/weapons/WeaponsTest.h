#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace engine {
class SoundPlayer;
}

namespace game {
class Character;
}

namespace testing_support {

// A headless play world for the weapons: the settings and the pool ready,
// and builders for the small worlds each case
// needs (real Bullet bodies and triggers).
class WeaponsTest : public EngineTest {
protected:
    static constexpr float kPhysicsStep = 0.02f;

    WeaponsTest();

    // A fixed box on `layer`, tagged `tag`.
    engine::GameObject& Block(const std::string& name, const std::string& tag,
                              const engine::Vec3& position, const engine::Vec3& size,
                              int32_t layer = 0);
    // The character, registered as the instance (its awake is another subsystem's).
    game::Character& AddCharacter();
    // A template of a pooled effect that returns itself after `delay`.
    static engine::Template EffectTemplate(const std::string& name, float delay = 1.0f);
    // A template of a player bullet: a 5 cm ball without gravity.
    static engine::Template BulletTemplate(const engine::Template& explosion,
                                           const engine::Template& blood);
    // A sound player on `object` with a one-second clip.
    static engine::SoundPlayer& AddSound(engine::GameObject& object);
    // An active pooled copy of `name` ("Blood" finds "Blood(Clone)") within
    // `reach` of `near`, or nullptr.
    engine::GameObject* ActiveCopyNear(const std::string& name, const engine::Vec3& near,
                                       float reach);
    // The pool's active copy of `name` ("Blood" finds "Blood(Clone)"), or nullptr.
    engine::GameObject* ActiveCopy(const std::string& name);
    // Frames of exactly one physics step each.
    void PhysicsSteps(int steps = 1) { Step(steps, kPhysicsStep); }

private:
    engine::GameObject* FindActiveCopy(
        const std::string& name, const std::function<bool(const engine::GameObject&)>& wanted);
};

}  // namespace testing_support
