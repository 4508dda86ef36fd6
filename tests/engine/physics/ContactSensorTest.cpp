#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactSensor.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vec3;
using Events = std::vector<std::string>;

constexpr float kHair = 0.02f;

class ContactSensorTest : public testing_support::PhysicsTest {
protected:
    // One frame of exactly one physics step.
    void PhysicsStep() { Step(1, 0.02f); }

    std::vector<std::string> Found(const Vec3& centre, const Vec3& half,
                                   const engine::Quat& rotation = engine::Quat(1, 0, 0, 0),
                                   int32_t layerMask = engine::kAllLayers) {
        physics().overlapBox(centre, half, rotation, found, layerMask);
        std::vector<std::string> names;
        for (size_t i = 0; i < found.size(); ++i) {
            names.push_back(found[i]->gameObject().name());
            if (i > 0) {
                EXPECT_LT(found[i - 1]->id().index, found[i]->id().index) << names.back();
            }
        }
        return names;
    }

    // The stays among a log's events.
    static Events Stays(testing_support::ContactLog& log) {
        Events stays;
        for (const std::string& event : log.take()) {
            if (event.starts_with("triggerStay")) {
                stays.push_back(event);
            }
        }
        return stays;
    }

    std::vector<Collider*> found;
};

TEST_F(ContactSensorTest, ABoxQueryFindsTheSolidsSharingVolumeWithItInTheOrderOfTheirIds) {
    // A 2 m box at the origin; what is a hair inside or outside it.
    GameObject& inside = Box("Inside", {1.5f - kHair, 0, 0}, Vec3(1.0f));
    Box("Outside", {1.5f + kHair, 0, 0}, Vec3(1.0f));
    Trigger("Volume", Vec3(0.0f), Vec3(1.0f));
    Box("OnLayer3", {0, -1.5f + kHair, 0}, Vec3(1.0f), 3);
    GameObject& ball = Ball("Ball", {0, -0.4f, 1.0f + 0.5f - kHair});
    ball.getComponent<engine::Rigidbody>()->setUseGravity(false);
    GameObject& walker = world().createObject("Walker");
    walker.transform().setPosition({-1.0f - 0.4f + kHair, -0.9f, 0});
    walker.addComponent<engine::CharacterController>(
        engine::Capsule{.radius = 0.4f, .height = 1.8f, .center = {0.0f, 0.9f, 0.0f}});
    // A body of two parts, one reaching in at the box's far corner.
    GameObject& twoParts = world().createObject("TwoParts");
    twoParts.transform().setPosition({3.0f, 0, 3.0f});
    twoParts.addComponent<engine::BoxCollider>(Vec3(1.0f), Vec3(-1.6f, 0, -1.6f));
    twoParts.addComponent<engine::BoxCollider>(Vec3(1.0f), Vec3(1.0f, 0, 0));
    twoParts.addComponent<engine::Rigidbody>().setKinematic(true);
    // A ground of two triangles crossing the box, and one under it.
    const std::vector<uint32_t> triangles{0, 2, 1, 0, 3, 2};
    for (auto [name, height] : {std::pair{"Ground", 0.5f}, std::pair{"Below", -1.5f}}) {
        GameObject& ground = world().createObject(name);
        ground.transform().setPosition({0, height, 0});
        ground.addComponent<engine::MeshCollider>(
            std::vector<Vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, triangles);
    }
    PhysicsStep();

    std::vector<std::string> all = Found(Vec3(0.0f), Vec3(1.0f));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"Ball", "Ground", "Inside", "OnLayer3", "TwoParts",
                                             "Walker"}));
    // One part of the body, the one inside.
    ASSERT_EQ(std::count(all.begin(), all.end(), "TwoParts"), 1);

    // The layer mask picks; turned by 45 degrees the box's corner reaches out
    // past "Outside" and pulls back from the body's part.
    EXPECT_EQ(Found(Vec3(0.0f), Vec3(1.0f), engine::Quat(1, 0, 0, 0), 1 << 3),
              std::vector<std::string>{"OnLayer3"});
    std::vector<std::string> turned =
        Found(Vec3(0.0f), Vec3(1.0f), engine::quatFromAxisAngle(engine::kVec3Up, 45.0f), ~(1 << 3));
    std::sort(turned.begin(), turned.end());
    EXPECT_EQ(turned, (std::vector<std::string>{"Ball", "Ground", "Inside", "Outside", "Walker"}));

    // What moves by game code is found where the last step left it.
    inside.addComponent<engine::Rigidbody>().setKinematic(true);
    PhysicsStep();
    inside.transform().setPosition({5, 0, 0});
    EXPECT_EQ(std::ranges::count(Found(Vec3(0.0f), Vec3(1.0f)), "Inside"), 1);
    PhysicsStep();
    EXPECT_EQ(std::ranges::count(Found(Vec3(0.0f), Vec3(1.0f)), "Inside"), 0);
}

// Colliders moved through a volume as a script says, step by step; a 2 m
// trigger volume carried by a kinematic body and an armed sensor of the same
// box, side by side, must tell of the same colliders staying, at the same
// steps and in the same order.
TEST_F(ContactSensorTest, AnArmedSensorTellsOfWhatStaysAsATriggerOfItsBoxDoes) {
    GameObject& volume = Trigger("Volume", Vec3(0.0f), Vec3(2.0f));
    volume.addComponent<engine::Rigidbody>().setKinematic(true);
    GameObject& sensed = world().createObject("Sensed");
    auto& sensor = sensed.addComponent<engine::ContactSensor>(Vec3(2.0f));
    testing_support::ContactLog& volumeLog = Watch(volume);
    testing_support::ContactLog& sensorLog = Watch(sensed);
    sensor.setArmed(true);

    // Movers' places at each step (x; all on the line y = z = 0). A hair
    // over the faces decides; "Grazer" is inside for one step only.
    struct Script {
        const char* name;
        std::vector<float> x;
    };
    const std::vector<Script> scripts{
        {"Walker", {-3.0f, -1.6f, -1.4f, -1.0f, 0.0f, 1.0f, 1.4f, 1.6f, 3.0f, 1.4f, 1.0f, 0.0f}},
        {"Grazer", {3.0f, 3.0f, 1.48f, 1.52f, 3.0f, 1.48f, 3.0f, 1.48f, 1.48f, 3.0f, 3.0f, 3.0f}},
        {"Stayer", {0.5f, 0.5f, 0.5f, 0.5f, 9.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"Jumper", {9.0f, 0.0f, 9.0f, 0.0f, 0.0f, 9.0f, 0.0f, 0.0f, 0.0f, 9.0f, 9.0f, 0.0f}},
    };
    std::vector<GameObject*> movers;
    for (const Script& script : scripts) {
        movers.push_back(&Mover(script.name, {script.x.front(), 0, 0}));
    }
    Box("Fixed", {0, -1.4f, 0}, Vec3(1.0f));
    int stays = 0;
    for (size_t step = 0; step < scripts.front().x.size(); ++step) {
        for (size_t m = 0; m < movers.size(); ++m) {
            movers[m]->transform().setPosition({scripts[m].x[step], 0, 0});
        }
        PhysicsStep();
        const Events told = Stays(volumeLog);
        EXPECT_EQ(Stays(sensorLog), told) << "step " << step;
        stays += static_cast<int>(told.size());
    }
    EXPECT_GT(stays, 20);
}

TEST_F(ContactSensorTest, ArmedItTellsOfStaysFromTheNextStepAndDisarmedOfNothing) {
    GameObject& sensed = world().createObject("Sensed");
    auto& sensor = sensed.addComponent<engine::ContactSensor>(Vec3(2.0f));
    sensed.addComponent<engine::BoxCollider>(Vec3(1.0f));
    testing_support::ContactLog& told = Watch(sensed);
    Mover("Early", {0.5f, 0, 0});
    GameObject& late = Mover("Late", {5.0f, 0, 0});
    Step(3, 0.02f);
    EXPECT_EQ(Stays(told), Events{});

    // In the box at the last step: it stays at the next one. The sensor's
    // own object's collider is no other.
    sensor.setArmed(true);
    late.transform().setPosition({-0.5f, 0, 0});
    PhysicsStep();
    EXPECT_EQ(Stays(told), Events{"triggerStay Early"});
    PhysicsStep();
    EXPECT_EQ(Stays(told), (Events{"triggerStay Early", "triggerStay Late"}));

    sensor.setArmed(false);
    Step(2, 0.02f);
    EXPECT_EQ(Stays(told), Events{});

    // A sensor switched off and on again starts afresh, disarmed.
    sensed.setActive(false);
    sensed.setActive(true);
    EXPECT_FALSE(sensor.armed());
    sensor.setArmed(true);
    PhysicsStep();
    EXPECT_EQ(Stays(told), Events{});
    PhysicsStep();
    EXPECT_EQ(Stays(told), (Events{"triggerStay Early", "triggerStay Late"}));
}

}  // namespace
