#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/nav/NavigationService.h"
#include "tests/engine/nav/NavigationTest.h"

namespace {

using engine::NavMeshAgent;
using engine::Vec3;

// Where every agent was and how fast it went after each frame.
using Trace = std::vector<float>;

// Two sides of a fight on a floor with pillars, each agent chasing one of
// the other side as the game's soldiers do: the crowd's avoidance, its path
// requests, the walls and the spacing of bodies all at work.
class CrowdThreadsTest : public testing_support::NavigationTest {
protected:
    static constexpr int kPerSide = 60;

    Trace Chase(int threads, float seconds) {
        RestartEngine();
        engine().navigation().setThreads(threads);
        EXPECT_EQ(engine().navigation().threads(), threads);
        engine::NavInputGeometry geometry;
        AddFloor(geometry, {0, 0, 0}, 25.0f);
        for (float x = -10.0f; x <= 10.0f; x += 5.0f) {
            geometry.addBox({x, 1, 3.0f * std::sin(x)}, {0.6f, 1, 0.6f});
        }
        Install(geometry);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 2 * kPerSide; ++i) {
            const float side = i < kPerSide ? -1.0f : 1.0f;
            const int rank = i % kPerSide;
            NavMeshAgent& agent = SpawnAgent({side * (14.0f + static_cast<float>(rank / 10)), 0,
                                              -9.0f + 1.8f * static_cast<float>(rank % 10)});
            agent.setRadius(0.36f + 0.1f * static_cast<float>(i % 3));
            agent.setStoppingDistance(1.2f);
            agents.push_back(&agent);
        }
        Trace trace;
        const int frames = static_cast<int>(std::lround(seconds / kFrameTime));
        for (int frame = 0; frame < frames; ++frame) {
            for (int i = 0; i < 2 * kPerSide; ++i) {
                const int quarry = (i + kPerSide + 7 * (frame / 60)) % (2 * kPerSide);
                agents[static_cast<size_t>(i)]->setDestination(
                    agents[static_cast<size_t>(quarry)]->transform().position());
            }
            Step();
            for (const NavMeshAgent* agent : agents) {
                // Asking for the velocity first lets the objects follow the
                // crowd's step, which may still run beside this thread.
                const Vec3 velocity = agent->velocity();
                const Vec3 at = agent->transform().position();
                trace.insert(trace.end(), {at.x, at.y, at.z, velocity.x, velocity.z});
            }
        }
        return trace;
    }
};

// The same chase on one, two and four threads: every agent at the same
// place with the same velocity after every frame, to the bit.
TEST_F(CrowdThreadsTest, AChaseEndsTheSameToTheBitOnOneTwoAndFourThreads) {
    const Trace alone = Chase(1, 5.0f);
    // The chase moved them: the first agent ran well over ten metres.
    ASSERT_GT(std::hypot(alone[alone.size() - 5 * 2 * kPerSide] + 14.0f,
                         alone[alone.size() - 5 * 2 * kPerSide + 2] + 9.0f),
              10.0f);
    for (const int threads : {2, 4}) {
        const Trace shared = Chase(threads, 5.0f);
        ASSERT_EQ(shared.size(), alone.size());
        size_t first = 0;
        while (first < alone.size() &&
               std::memcmp(&alone[first], &shared[first], sizeof(float)) == 0) {
            ++first;
        }
        EXPECT_EQ(first, alone.size())
            << "on " << threads << " threads agent " << first / 5 % (2 * kPerSide)
            << " differs first after frame " << first / (5 * 2 * kPerSide);
    }
}

// Beside the main thread the crowd's step of a frame may still run when the
// frame ends: an agent's object stands exactly where the step before took
// it, until the next frame or until the agent is asked something.
TEST_F(CrowdThreadsTest, BesideTheMainThreadObjectsFollowTheCrowdAFrameLateUnlessAsked) {
    const auto walk = [this](int threads, bool ask) {
        RestartEngine();
        engine().navigation().setThreads(threads);
        engine::NavInputGeometry geometry;
        AddFloor(geometry, {0, 0, 0}, 10.0f);
        Install(geometry);
        NavMeshAgent& agent = SpawnAgent({-6, 0, 0});
        agent.setDestination({6, 0, 2});
        std::vector<Vec3> path{agent.transform().position()};
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            if (ask) {
                agent.hasPath();
            }
            path.push_back(agent.transform().position());
        }
        return path;
    };
    const std::vector<Vec3> alone = walk(1, false);
    EXPECT_EQ(walk(2, true), alone);
    const std::vector<Vec3> late = walk(2, false);
    for (size_t frame = 1; frame < late.size(); ++frame) {
        ASSERT_EQ(late[frame], alone[frame - 1]) << "frame " << frame;
    }
    EXPECT_GT(alone.back().x, -4.5f) << "it walked";
}

}  // namespace
