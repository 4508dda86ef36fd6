#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/nav/NavigationService.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/nav/NavigationTest.h"
#include "tests/engine/support/NamedCase.h"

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

    // The two sides placed on the floor, the crowd's work shared by `threads`.
    std::vector<NavMeshAgent*> StageChase(int threads) {
        RestartEngine();
        engine().navigation().setThreads(threads);
        EXPECT_EQ(engine().navigation().threads(), threads);
        Install(Field());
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
        return agents;
    }

    static engine::NavInputGeometry Field() {
        engine::NavInputGeometry geometry;
        AddFloor(geometry, {0, 0, 0}, 25.0f);
        for (float x = -10.0f; x <= 10.0f; x += 5.0f) {
            geometry.addBox({x, 1, 3.0f * std::sin(x)}, {0.6f, 1, 0.6f});
        }
        return geometry;
    }

    // One frame of the chase: each agent after one of the other side, a
    // different one every second.
    void ChaseFrame(const std::vector<NavMeshAgent*>& agents, int frame) {
        const int count = static_cast<int>(agents.size());
        for (int i = 0; i < count; ++i) {
            const int quarry = (i + count / 2 + 7 * (frame / 60)) % count;
            agents[static_cast<size_t>(i)]->setDestination(
                agents[static_cast<size_t>(quarry)]->transform().position());
        }
        Step();
    }

    Trace Chase(int threads, float seconds) {
        const std::vector<NavMeshAgent*> agents = StageChase(threads);
        Trace trace;
        const int frames = static_cast<int>(std::lround(seconds / kFrameTime));
        for (int frame = 0; frame < frames; ++frame) {
            ChaseFrame(agents, frame);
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

// What the game may do in the midst of a frame while the crowd's step of the
// frame before still runs beside the main thread (120 agents: under the
// sanitizers a step takes milliseconds): to the agents, the mesh or the
// threads. Returns how many agents the crowd steers after it, and leaves in
// `agents` those still on the mesh.
struct MidStepCase : testing_support::NamedCase {
    int (*act)(engine::Engine& engine, std::vector<NavMeshAgent*>& agents,
               std::unique_ptr<engine::NavMesh>& spareMesh);
};

class CrowdMidStepTest : public CrowdThreadsTest,
                         public ::testing::WithParamInterface<MidStepCase> {};

// Each waits for the step first: the step never reads an agent taken out of
// the crowd or a crowd, mesh or thread pool freed under it, which the
// sanitizers would report; and the chase goes on afterwards.
TEST_P(CrowdMidStepTest, WaitsForTheStepBesideTheMainThread) {
    std::vector<NavMeshAgent*> agents = StageChase(4);
    scenes().registerScene({.name = "Elsewhere", .prepare = {}, .build = {}});
    // Built beforehand, so that the step still runs when it is installed.
    std::unique_ptr<engine::NavMesh> spareMesh = engine::NavMesh::build(Field());
    for (int frame = 0; frame < 30; ++frame) {
        ChaseFrame(agents, frame);
    }
    const int steered = GetParam().act(engine(), agents, spareMesh);
    EXPECT_EQ(engine().navigation().crowdAgentCount(), steered);
    std::vector<Vec3> before;
    for (const NavMeshAgent* agent : agents) {
        before.push_back(agent->transform().position());
    }
    for (int frame = 30; frame < 90; ++frame) {
        ChaseFrame(agents, frame);
    }
    EXPECT_EQ(engine().navigation().crowdAgentCount(), steered);
    float farthest = 0.0f;
    for (size_t i = 0; i < agents.size(); ++i) {
        farthest = std::max(farthest, glm::distance(agents[i]->transform().position(), before[i]));
    }
    if (!agents.empty()) {
        EXPECT_GT(farthest, 1.0f) << "the chase went on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    WhatTheMainThreadDoes, CrowdMidStepTest,
    ::testing::Values(
        // The fight's units erased: each goes back to its pool.
        MidStepCase{{"EveryAgentTakenBack"},
                    [](engine::Engine&, std::vector<NavMeshAgent*>& agents,
                       std::unique_ptr<engine::NavMesh>&) {
                        for (NavMeshAgent* agent : agents) {
                            agent->gameObject().setActive(false);
                        }
                        agents.clear();
                        return 0;
                    }},
        // Every object destroyed, the mesh dropped and the crowd freed.
        MidStepCase{{"SceneChanged"},
                    [](engine::Engine& engine, std::vector<NavMeshAgent*>& agents,
                       std::unique_ptr<engine::NavMesh>&) {
                        agents.clear();
                        EXPECT_TRUE(engine.scenes().loadScene("Elsewhere"));
                        EXPECT_EQ(engine.navigation().navMesh(), nullptr);
                        return 0;
                    }},
        // A dead unit's object taken back by its pool and handed out again
        // elsewhere, as a new unit.
        MidStepCase{{"AnAgentReusedByItsPool"},
                    [](engine::Engine&, std::vector<NavMeshAgent*>& agents,
                       std::unique_ptr<engine::NavMesh>&) {
                        engine::GameObject& object = agents.front()->gameObject();
                        object.setActive(false);
                        object.transform().setPosition({0, 0, 20});
                        object.setActive(true);
                        const Vec3 at = object.transform().position();
                        EXPECT_LT(std::hypot(at.x, at.z - 20.0f), 0.01f);
                        return static_cast<int>(agents.size());
                    }},
        // New units past the crowd's room: it is made anew, bigger.
        MidStepCase{{"MoreAgentsThanTheCrowdHasRoomFor"},
                    [](engine::Engine& engine, std::vector<NavMeshAgent*>& agents,
                       std::unique_ptr<engine::NavMesh>&) {
                        const engine::NavigationService& navigation = engine.navigation();
                        const int capacity = navigation.crowdCapacity();
                        const int room = capacity - navigation.crowdAgentCount();
                        for (int i = 0; i <= room; ++i) {
                            engine::GameObject& object = engine.world().createObject("Newcomer");
                            object.transform().setPosition(
                                {-20.0f + 0.9f * static_cast<float>(i % 40), 0,
                                 20.0f + static_cast<float>(i / 40)});
                            agents.push_back(&object.addComponent<NavMeshAgent>());
                        }
                        EXPECT_GT(navigation.crowdCapacity(), capacity);
                        return static_cast<int>(agents.size());
                    }},
        // A new mesh: the crowd is made anew on it.
        MidStepCase{{"MeshReplaced"},
                    [](engine::Engine& engine, std::vector<NavMeshAgent*>& agents,
                       std::unique_ptr<engine::NavMesh>& spareMesh) {
                        engine.navigation().setNavMesh(std::move(spareMesh));
                        return static_cast<int>(agents.size());
                    }},
        // The thread pool the step works with replaced.
        MidStepCase{{"ThreadsChanged"},
                    [](engine::Engine& engine, std::vector<NavMeshAgent*>& agents,
                       std::unique_ptr<engine::NavMesh>&) {
                        engine.navigation().setThreads(2);
                        return static_cast<int>(agents.size());
                    }}),
    testing_support::CaseName{});

}  // namespace
