#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactSensor.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/game/sandbox/SandboxTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::ITEM_TYPE;
using game::SandboxItem;

constexpr float kPi = 3.14159265f;
// One frame of one physics step.
constexpr float kStep = 0.02f;
// The reach's edge: 0.5 m from the striker's centre, short of its target.
constexpr float kReach = 1.0f;

// The contact rule as a trigger volume applies it: told of what stays in a
// trigger of the striker's reach, it writes down the first opponent it
// would hit at each step while the striker's blow is ready. It counts the
// contacts that begin while a blow is ready (no hit at their first step)
// and the hits at a contact's second step, its first stay.
class StayRule : public engine::Component {
public:
    SandboxItem* striker = nullptr;
    std::string struck;
    int readyEnters = 0;
    int firstStayStrikes = 0;

protected:
    void onTriggerEnter(engine::Collider& other) override {
        stays_[other.gameObject().name()] = 0;
        readyEnters += striker->CanAttack && Opposes(other) ? 1 : 0;
    }
    void onTriggerStay(engine::Collider& other) override {
        const int stays = ++stays_[other.gameObject().name()];
        if (struck.empty() && striker->CanAttack && Opposes(other)) {
            struck = other.gameObject().name();
            firstStayStrikes += stays == 1 ? 1 : 0;
        }
    }

private:
    bool Opposes(const engine::Collider& other) const {
        const GameObject& body = other.gameObject();
        if (other.isTrigger() || &body == &striker->gameObject()) {
            return false;
        }
        return striker->EnemySide() ? body.compareTag("Player") || body.compareTag("Allies")
                                    : body.compareTag("Enemy");
    }

    std::map<std::string, int> stays_;
};

// A body that crosses the striker's reach: where it is after `seconds`.
struct Walker {
    std::function<Vec3(float)> at;
};

struct Placements : testing_support::NamedCase {
    ITEM_TYPE striker;
    std::vector<Walker> walkers;
    // The character walks too (for an enemy striker).
    std::function<Vec3(float)> character;
};

// Back and forth along x through the reach, `period` seconds a round trip.
Walker Swinging(float z, float amplitude, float period, float phase = 0.0f) {
    return {[=](float seconds) {
        return Vec3(amplitude * std::sin(2.0f * kPi * (seconds / period + phase)), 0.0f, z);
    }};
}

// Inside the reach for `steps` steps of every `period`, far off otherwise.
Walker Blinking(Vec3 inside, int steps, int period) {
    return {[=](float seconds) {
        const int step = static_cast<int>(std::lround(seconds / kStep));
        return step % period < steps ? inside : inside + Vec3(0.0f, 0.0f, 6.0f);
    }};
}

// A melee striker standing in ATTACK at a target just out of its reach
// (its stopping distance is larger than its reach), its blow ready every
// 0.15 s of attacking, and opponents moved through its reach by script.
// The striker hits by its contact sensor; a trigger of the same box rides
// on it and the rule above says whom the trigger's stays would have it hit.
class ContactRuleTest : public testing_support::SandboxTest,
                        public ::testing::WithParamInterface<Placements> {
protected:
    ContactRuleTest() {
        InstallFloor();
        const auto striker = [](std::string name, ITEM_TYPE side) {
            return engine::Template(
                name, [side, melee = UnitTemplate({.name = name, .type = side, .interval = 0.15f})](
                          GameObject& root) {
                    melee.build(root);
                    root.getComponent<engine::ContactSensor>()->setSize(Vec3(kReach));
                    root.getComponent<SandboxItem>()->health = 1e9f;
                });
        };
        manager->allies = {striker("Ally", ITEM_TYPE::ALLIES)};
        manager->enemies = {striker("Enemy", ITEM_TYPE::ENEMIES)};
        manager->papers = {UnitTemplate({.name = "Paper",
                                         .type = ITEM_TYPE::PAPER,
                                         .attack = game::ATTACK_TYPE::NONE,
                                         .movable = false,
                                         .agent = false,
                                         .health = 1e9f})};
        Step();
    }

    GameObject& Opponent(const std::string& name, const std::string& tag) {
        GameObject& body = world().createObject(name);
        body.setTag(tag);
        body.addComponent<engine::BoxCollider>();
        body.addComponent<engine::Rigidbody>().setKinematic(true);
        body.addComponent<SandboxItem>().currHealth = 1e6f;
        return body;
    }
};

TEST_P(ContactRuleTest, TheSensorStrikesWhomTheStayRuleStrikesAtTheSameStep) {
    const Placements& placements = GetParam();
    const bool enemy = placements.striker == ITEM_TYPE::ENEMIES;
    // An enemy's target is the character, an ally's a paper target: 1 m
    // bodies 1.1 m off, out of reach, within the 1.2 m stopping distance.
    character->health = 1e6f;
    if (enemy) {
        character->transform().setPosition({-1.1f, 0, 0});
    } else {
        Place(ITEM_TYPE::PAPER, 0, {-1.1f, 0, 0});
    }
    Place(placements.striker, 0, {0, 0, 0});
    SandboxItem& striker = Last();
    GameObject& trigger = world().createObject("OldReach", &striker.transform());
    trigger.addComponent<engine::BoxCollider>(Vec3(kReach)).setTrigger(true);
    auto& rule = trigger.addComponent<StayRule>();
    rule.striker = &striker;
    std::vector<GameObject*> walkers;
    for (size_t i = 0; i < placements.walkers.size(); ++i) {
        walkers.push_back(&Opponent("Walker" + std::to_string(i), enemy ? "Allies" : "Enemy"));
    }
    manager->Fight();
    Simulate(0.5f);
    ASSERT_EQ(striker.state, game::ITEM_STATE::ATTACK);

    // Who lost health in a step.
    const auto healthOf = [&](GameObject& object) {
        if (object.compareTag("Player")) {
            return character->health;
        }
        return object.getComponent<SandboxItem>()->currHealth;
    };
    std::vector<GameObject*> hurtable = walkers;
    hurtable.push_back(&character->gameObject());
    int strikes = 0;
    for (int step = 0; step < 600; ++step) {
        const float t = static_cast<float>(step) * kStep;
        for (size_t i = 0; i < walkers.size(); ++i) {
            walkers[i]->transform().setPosition(placements.walkers[i].at(t));
        }
        if (placements.character) {
            character->transform().setPosition(placements.character(t));
        }
        std::vector<float> before;
        for (GameObject* object : hurtable) {
            before.push_back(healthOf(*object));
        }
        rule.struck.clear();
        Step(1, kStep);
        std::string struck;
        for (size_t i = 0; i < hurtable.size(); ++i) {
            if (healthOf(*hurtable[i]) < before[i]) {
                EXPECT_TRUE(struck.empty()) << "one blow a step";
                struck = hurtable[i]->name();
            }
        }
        ASSERT_EQ(struck, rule.struck) << "step " << step;
        strikes += struck.empty() ? 0 : 1;
    }
    // The script brought opponents in while a blow was ready, and blows
    // landed at the first stay of a contact.
    EXPECT_GE(strikes, 10);
    EXPECT_GE(rule.readyEnters, 2);
    EXPECT_GE(rule.firstStayStrikes, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContactRuleTest,
    ::testing::Values(
        Placements{
            {"OneWalkerSwingingThrough"}, ITEM_TYPE::ALLIES, {Swinging(0.3f, 2.5f, 0.9f)}, {}},
        Placements{{"TwoWalkersAtDifferentPaces"},
                   ITEM_TYPE::ALLIES,
                   {Swinging(0.9f, 2.0f, 0.7f), Swinging(-0.5f, 3.0f, 1.1f, 0.25f)},
                   {}},
        Placements{{"WalkersDartingThroughAtSpeed"},
                   ITEM_TYPE::ALLIES,
                   {Swinging(0.0f, 6.0f, 0.9f), Swinging(0.6f, 8.0f, 1.3f, 0.5f)},
                   {}},
        Placements{{"WalkersInForOneStepOrTwo"},
                   ITEM_TYPE::ALLIES,
                   {Blinking({0.4f, 0, 0.4f}, 1, 3), Blinking({-0.4f, 0, 0.2f}, 2, 7),
                    Blinking({0.1f, 0, -0.6f}, 3, 11)},
                   {}},
        Placements{{"TheCharacterAndAnAllyAroundAnEnemy"},
                   ITEM_TYPE::ENEMIES,
                   {Swinging(0.7f, 2.2f, 0.8f)},
                   [](float seconds) {
                       return Vec3(-1.1f + 0.9f * std::sin(2.0f * kPi * seconds / 0.6f), 0, 0);
                   }}),
    testing_support::CaseName{});

}  // namespace
