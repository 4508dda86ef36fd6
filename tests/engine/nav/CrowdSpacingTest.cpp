#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavigationService.h"
#include "tests/engine/nav/NavigationTest.h"

namespace {

using engine::NavMeshAgent;
using engine::Vec3;

constexpr float kPi = 3.14159265f;

float level(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vec3 at(const NavMeshAgent& agent) {
    return agent.transform().position();
}

// Agents on an open floor, the size of the game's soldiers unless a test
// says otherwise, stopping as they do 1.2 m from what they walk to.
class CrowdSpacingTest : public testing_support::NavigationTest {
protected:
    static constexpr float kStoppingDistance = 1.2f;

    CrowdSpacingTest() {
        engine::NavInputGeometry geometry;
        AddFloor(geometry, {0, 0, 0}, 30.0f);
        Install(geometry);
    }

    NavMeshAgent& Spawn(Vec3 position, float radius = 0.36f) {
        NavMeshAgent& agent = SpawnAgent(position);
        agent.setRadius(radius);
        agent.setStoppingDistance(kStoppingDistance);
        agents.push_back(&agent);
        return agent;
    }

    // The deepest overlap of two agents' bodies now, as a share of the
    // smaller radius.
    float DeepestOverlap() const {
        float deepest = 0.0f;
        for (size_t a = 0; a < agents.size(); ++a) {
            for (size_t b = a + 1; b < agents.size(); ++b) {
                const float touching = agents[a]->radius() + agents[b]->radius();
                const float overlap = touching - level(at(*agents[a]), at(*agents[b]));
                deepest =
                    std::max(deepest, overlap / std::min(agents[a]->radius(), agents[b]->radius()));
            }
        }
        return deepest;
    }

    std::vector<NavMeshAgent*> agents;
};

TEST_F(CrowdSpacingTest, TwoAgentsChasingEachOtherComeToRestWithinTheirStoppingDistance) {
    NavMeshAgent& one = Spawn({-4, 0, 0});
    NavMeshAgent& other = Spawn({4, 0, 0.5f});
    for (int frame = 0; frame < 60 * 5; ++frame) {
        one.setDestination(at(other));
        other.setDestination(at(one));
        Step();
    }
    EXPECT_LE(one.remainingDistance(), kStoppingDistance);
    EXPECT_LE(other.remainingDistance(), kStoppingDistance);
    EXPECT_LE(level(at(one), at(other)), kStoppingDistance + 0.01f);
    EXPECT_GT(level(at(one), at(other)), one.radius() + other.radius());
}

// Sixty agents walking to one spot: some reach their stopping distance from
// it, the rest stop against them. After no crowd update do two lie inside
// each other by more than a tenth of a radius.
TEST_F(CrowdSpacingTest, AgentsCrowdingOneSpotNeverLieInsideEachOther) {
    for (int i = 0; i < 60; ++i) {
        Spawn({-7.0f + 1.0f * static_cast<float>(i % 15), 0,
               -8.0f + 5.0f * static_cast<float>(i / 15)});
        agents.back()->setDestination({0, 0, 0});
    }
    float deepest = 0.0f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        deepest = std::max(deepest, DeepestOverlap());
    }
    EXPECT_LE(deepest, 0.1f);
    const auto nearest = std::ranges::min(agents, {}, [](const NavMeshAgent* agent) {
        return level(at(*agent), {0, 0, 0});
    });
    EXPECT_LE(level(at(*nearest), {0, 0, 0}), kStoppingDistance + 0.05f);
}

// Six agents stand round a spot within their stopping distance, too close
// for a seventh to pass between them. The seventh, walking to the same
// spot, stops against the ring, and the ring stays where it stood.
TEST_F(CrowdSpacingTest, AnAgentThatCannotReachItsGoalStandsAtTheEdgeOfTheRingRoundIt) {
    constexpr int kRing = 6;
    std::vector<Vec3> ring;
    for (int i = 0; i < kRing; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kRing;
        ring.push_back(
            {kStoppingDistance * std::sin(angle), 0, kStoppingDistance * std::cos(angle)});
        Spawn(ring.back(), 0.5f).setDestination({0, 0, 0});
    }
    Simulate(2.0f);
    for (int i = 0; i < kRing; ++i) {
        ring[i] = at(*agents[i]);
        ASSERT_LE(agents[i]->remainingDistance(), kStoppingDistance);
    }
    NavMeshAgent& late = Spawn({0.3f, 0, -6.0f}, 0.5f);
    late.setDestination({0, 0, 0});
    float deepest = 0.0f;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Step();
        deepest = std::max(deepest, DeepestOverlap());
    }
    EXPECT_LE(deepest, 0.1f);
    for (int i = 0; i < kRing; ++i) {
        EXPECT_LT(level(at(*agents[i]), ring[i]), 0.05f) << "ring agent " << i;
    }
    const float fromSpot = level(at(late), {0, 0, 0});
    EXPECT_GT(fromSpot, kStoppingDistance + 0.9f);
    EXPECT_LT(fromSpot, kStoppingDistance + 1.5f) << "it stands at the ring";
    EXPECT_GT(late.remainingDistance(), late.stoppingDistance());
    const Vec3 standing = at(late);
    Simulate(1.0f);
    EXPECT_LT(level(at(late), standing), 0.01f);

    // A gap opens where it stands, two of the ring gone: it walks in.
    std::vector<NavMeshAgent*> byNearness(agents.begin(), agents.begin() + kRing);
    std::ranges::sort(byNearness, {},
                      [&](const NavMeshAgent* agent) { return level(at(*agent), standing); });
    byNearness[0]->gameObject().setActive(false);
    byNearness[1]->gameObject().setActive(false);
    Simulate(3.0f);
    EXPECT_LE(late.remainingDistance(), late.stoppingDistance() + 0.05f);
}

}  // namespace
