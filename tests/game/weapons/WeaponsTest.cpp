/*
 * Builds the small worlds that weapon tests run in and finds the pooled copies that shots leave
 * behind. The constructor supplies the settings object, the builders add boxes, a character,
 * sounds and templates, and a test then fires and searches for the result. Both public searches
 * hand a filter to FindActiveCopy, which walks the scene anew on each call, so a returned pointer
 * tells only what was active at that moment.
 */
#include "tests/game/weapons/WeaponsTest.h"

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Explosion.h"

namespace testing_support {

// Added in the base constructor so that a derived fixture can store settings, such as the volume,
// in its own.
WeaponsTest::WeaponsTest() {
    world().createObject("DataMgr").addComponent<game::DataMgr>();
}

engine::GameObject& WeaponsTest::Block(const std::string& name, const std::string& tag,
                                       const engine::Vec3& position, const engine::Vec3& size,
                                       int32_t layer) {
    engine::GameObject& block = world().createObject(name);
    block.setTag(tag);
    block.setLayer(layer);
    block.transform().setPosition(position);
    // The box gets a collider but no Rigidbody, so it stays where it is put.
    block.addComponent<engine::BoxCollider>(size);
    return block;
}

game::Character& WeaponsTest::AddCharacter() {
    engine::GameObject& object = world().createObject("Player");
    object.setTag("Player");
    game::Character& character = object.addComponent<game::Character>();
    game::Character::Instance.take(character);
    return character;
}

engine::Template WeaponsTest::EffectTemplate(const std::string& name, float delay) {
    // The delay is captured by value because the builder runs when a copy is made, after this
    // function has returned.
    return engine::Template(name, [delay](engine::GameObject& root) {
        root.addComponent<game::Explosion>().delay = delay;
    });
}

engine::Template WeaponsTest::BulletTemplate(const engine::Template& explosion,
                                             const engine::Template& blood) {
    // Both templates are copied into the builder. References would dangle when a caller passes
    // temporaries such as {}.
    return engine::Template("Bullet", [explosion, blood](engine::GameObject& root) {
        root.addComponent<engine::SphereCollider>(0.05f);
        engine::Rigidbody& body = root.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        body.setMass(0.01f);
        game::Bullet& bullet = root.addComponent<game::Bullet>();
        bullet.explosion = explosion;
        bullet.blood = blood;
    });
}

engine::SoundPlayer& WeaponsTest::AddSound(engine::GameObject& object) {
    engine::SoundPlayer& sound = object.addComponent<engine::SoundPlayer>();
    sound.setClip(std::make_shared<engine::AudioClip>(
        "tone", std::vector<float>(engine::AudioClip::kSampleRate, 0.1f)));
    return sound;
}

engine::GameObject* WeaponsTest::ActiveCopyNear(const std::string& name, const engine::Vec3& near,
                                                float reach) {
    return FindActiveCopy(name, [&](const engine::GameObject& copy) {
        return glm::distance(copy.transform().position(), near) <= reach;
    });
}

engine::GameObject* WeaponsTest::ActiveCopy(const std::string& name) {
    return FindActiveCopy(name, [](const engine::GameObject&) { return true; });
}

engine::GameObject* WeaponsTest::FindActiveCopy(
    const std::string& name, const std::function<bool(const engine::GameObject&)>& wanted) {
    // A depth-first walk with its own stack, started from every root, finds copies under whatever
    // parent they sit. If several match, the walk order decides which one is returned, so
    // ActiveCopyNear suits cases with more than one.
    std::vector<engine::Transform*> stack;
    for (engine::GameObject* root : world().roots()) {
        stack.push_back(&root->transform());
    }
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        engine::GameObject& object = t->gameObject();
        // activeInHierarchy also rejects a copy that is active itself but sits under an inactive
        // parent.
        if (object.name() == name + "(Clone)" && object.activeInHierarchy() && wanted(object)) {
            return &object;
        }
        stack.insert(stack.end(), t->children().begin(), t->children().end());
    }
    return nullptr;
}

}  // namespace testing_support
