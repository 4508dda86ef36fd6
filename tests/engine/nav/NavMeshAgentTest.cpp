/*
 * Walks agents over small meshes built for each test and checks the paths they take, where they
 * stop and how they join or leave the crowd. A test installs a floor, spawns agents and gives them
 * destinations, then advances frames and reads the results from the agents and their transforms.
 * The order matters: a destination is refused while the agent is off the mesh, and the tests let
 * some frames pass before they rely on a planned path. The last tests put many agents on one floor
 * to check growth, constant re-targeting and avoidance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavigationService.h"
#include "tests/engine/nav/NavigationTest.h"

namespace {

using engine::NavInputGeometry;
using engine::NavMeshAgent;
using engine::Vec3;

// Distance on the ground plane. Height is left out because an agent standing on the mesh may sit
// slightly off the floor's own height.
float level(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavMeshAgentTest : public testing_support::NavigationTest {
protected:
    // A 24 m floor with a wall across the middle: x from -0.5 to 0.5, z from
    // -6 to 6, too high to climb.
    void InstallWalledFloor() {
        NavInputGeometry geometry;
        AddFloor(geometry, {0, 0, 0}, 12.0f);
        // Centre and half extents: x from -0.5 to 0.5, y from 0 to 3 and z from -6 to 6.
        geometry.addBox({0, 1.5f, 0}, {0.5f, 1.5f, 6.0f});
        Install(geometry);
    }
    // The floor reaches `halfSize` from the origin each way, so start points and destinations have
    // to lie within that range.
    void InstallOpenFloor(float halfSize) {
        NavInputGeometry geometry;
        AddFloor(geometry, {0, 0, 0}, halfSize);
        Install(geometry);
    }
};

TEST_F(NavMeshAgentTest, WalksAroundAWallAndStopsAtItsStoppingDistance) {
    InstallWalledFloor();
    NavMeshAgent& agent = SpawnAgent({-6, 0, 0});
    agent.setStoppingDistance(1.5f);
    const Vec3 goal{6, 0, 0};
    ASSERT_TRUE(agent.setDestination(goal));
    EXPECT_EQ(agent.destination(), goal);
    // Around the wall's end: well over the 12 m straight line.
    const float around = 2.0f * std::hypot(6.0f, 6.5f);
    // Gives the crowd time to plan the path before its length is read.
    Simulate(0.5f);
    // Distance left plus distance gone is about the whole path. Round the wall's end that is 2 *
    // hypot(6, 6.5), about 17.7 m, so the bound of 16.7 m rules out a 12 m path straight through.
    EXPECT_GT(agent.remainingDistance() + level(agent.transform().position(), {-6, 0, 0}),
              around - 1.0f);

    float widest = 0.0f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        const Vec3 p = agent.transform().position();
        widest = std::max(widest, std::abs(p.z));
        // Checked after each frame, since a walk through the wall would not show in the final
        // position.
        ASSERT_FALSE(std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f) << "walked through the wall";
    }
    EXPECT_GT(widest, 6.0f);
    EXPECT_NEAR(agent.remainingDistance(), 1.5f, 0.15f);
    // The last leg is straight, so the distance along the path and the direct distance agree at
    // the stop.
    EXPECT_NEAR(level(agent.transform().position(), goal), 1.5f, 0.2f);
    EXPECT_LT(glm::length(agent.velocity()), 0.1f);
    // Coming to rest at the stopping distance does not drop the path.
    EXPECT_TRUE(agent.hasPath());
}

// The quick answer from the straight line must be the one the path gives:
// agents that stand still (speed 0) with a path planned, straight or round
// the wall, to a destination on the floor or above it, asked about lengths
// round the straight line and round the path, each right after a crowd
// update, before anything has walked the path.
TEST_F(NavMeshAgentTest, RemainingDistanceLongerThanAgreesWithTheWalkedPath) {
    InstallWalledFloor();
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 to;
    };
    // The wall ends at z = -6 and 6, so the cases at z = -9 and 9 have a clear line, while those
    // at z = 0 and 2 must go round. There the path is much longer than the straight line.
    const Case cases[] = {
        {"in the open", {-6, 0, -9}, {6, 0, -9}},
        {"round the wall", {-6, 0, 0}, {6, 0, 0}},
        {"round the wall to a point above the floor", {-6, 0, 2}, {6, 0.6f, 2}},
        {"above the floor close by", {-6, 0, -9}, {-5, 0.6f, -9}},
        {"at the destination", {-6, 0, 9}, {-6.3f, 0, 9}},
    };
    for (const Case& c : cases) {
        NavMeshAgent& agent = SpawnAgent(c.from, c.name);
        // Standing still keeps the path's length constant, so one reading serves all the lengths
        // tried below.
        agent.setSpeed(0.0f);
        ASSERT_TRUE(agent.setDestination(c.to)) << c.name;
        Simulate(0.5f);
        const float path = agent.remainingDistance();
        // Measured in three dimensions, so a destination 0.6 m above the floor counts its height
        // too.
        const float straight = glm::distance(agent.transform().position(), c.to);
        for (const float length : {0.0f, path * 0.5f, path - 0.005f, path, path + 0.005f,
                                   straight - 0.005f, straight + 0.005f, path * 2.0f}) {
            Step();
            // The comparison is strict: a length equal to the path gives false. Round the wall
            // from z = 0, a length of 12.005 m exceeds the straight line but not the path, so the
            // answer must still be true.
            EXPECT_EQ(agent.remainingDistanceLongerThan(length), path > length)
                << c.name << ", " << length << " against a path of " << path;
            // Asking the quick question must not change the full answer.
            EXPECT_EQ(agent.remainingDistance(), path) << c.name;
        }
        // Takes the agent out of the crowd before the next case, which may start from the same
        // spot.
        agent.gameObject().setActive(false);
    }
}

TEST_F(NavMeshAgentTest, TurnsAlongItsPathAtItsAngularSpeedOnlyWhenAskedTo) {
    InstallOpenFloor(10.0f);
    NavMeshAgent& turning = SpawnAgent({-8, 0, -8}, "Turning");
    // Sixteen metres from the other agent, so neither gets in the other's way.
    NavMeshAgent& fixed = SpawnAgent({-8, 0, 8}, "Fixed");
    fixed.setUpdateRotation(false);
    turning.setAngularSpeed(90.0f);
    // Both face +Z and walk towards +X: a right turn of 90 degrees.
    turning.setDestination({8, 0, -8});
    fixed.setDestination({8, 0, 8});
    Simulate(0.5f);
    const float halfway = turning.transform().eulerAngles().y;
    // At 90 degrees a second, half a second allows 45 at most; the range leaves room for a slow
    // start. After the further second the turn is complete and must hold at 90.
    EXPECT_GT(halfway, 20.0f);
    EXPECT_LT(halfway, 60.0f);
    Simulate(1.0f);
    EXPECT_NEAR(turning.transform().eulerAngles().y, 90.0f, 1.0f);
    EXPECT_NEAR(fixed.transform().eulerAngles().y, 0.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceAndDropsThePath) {
    InstallOpenFloor(10.0f);
    NavMeshAgent& agent = SpawnAgent({0, 0, 0});
    agent.setDestination({8, 0, 8});
    Simulate(0.5f);
    // The point is 0.3 m above the floor; the agent must land on the mesh, not hang at that
    // height.
    ASSERT_TRUE(agent.warp({-5, 0.3f, 4}));
    EXPECT_NEAR(level(agent.transform().position(), {-5, 0, 4}), 0.0f, 0.01f);
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.15f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    // A path left over from before the warp would pull the agent away during this second.
    Simulate(1.0f);
    EXPECT_LT(level(agent.transform().position(), {-5, 0, 4}), 0.05f);

    // Far beyond the floor's edge at 10 m: the warp fails, says so in the log and leaves the agent
    // where it stood.
    EXPECT_FALSE(agent.warp({50, 0, 50}));
    EXPECT_TRUE(
        log.contains("the agent on \"Agent\" cannot warp: there is no navigation mesh "
                     "near the point"));
    EXPECT_LT(level(agent.transform().position(), {-5, 0, 4}), 0.05f);
}

TEST_F(NavMeshAgentTest, AnInactiveAgentLeavesTheCrowdAndRejoinsWhereItsObjectIs) {
    InstallOpenFloor(10.0f);
    NavMeshAgent& agent = SpawnAgent({0, 0, 0});
    agent.setDestination({8, 0, 0});
    Simulate(0.5f);
    EXPECT_EQ(engine().navigation().crowdAgentCount(), 1);

    agent.gameObject().setActive(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(engine().navigation().crowdAgentCount(), 0);
    agent.transform().setPosition({-6, 0, -6});
    Simulate(0.5f);
    // Exact equality: while the agent is inactive, nothing but the game moves its object.
    EXPECT_EQ(agent.transform().position(), (Vec3{-6, 0, -6}));

    agent.gameObject().setActive(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    // It rejoins at the place its object was moved to, not where it left the crowd, and without
    // its old destination.
    EXPECT_LT(level(agent.transform().position(), {-6, 0, -6}), 0.01f);
    agent.setDestination({-6, 0, 6});
    Simulate(5.0f);
    EXPECT_LT(level(agent.transform().position(), {-6, 0, 6}), 0.2f);
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshSaysSoOnceAndJoinsWhenAMeshArrives) {
    NavMeshAgent& agent = SpawnAgent({0, 0, 0});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination({1, 0, 1}));
    EXPECT_FALSE(agent.setDestination({1, 0, 1}));
    // Two refused calls, one message: an agent asked every frame must not flood the log.
    EXPECT_EQ(log.count("the agent on \"Agent\" cannot walk anywhere: it is not on the "
                        "navigation mesh"),
              1u);
    // Installing the mesh takes in the agent already waiting; nothing has to be called on the
    // agent itself.
    InstallOpenFloor(5.0f);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination({100, 0, 100}));
    EXPECT_TRUE(
        log.contains("the agent on \"Agent\" cannot walk there: the destination is not "
                     "near the navigation mesh"));
}

TEST_F(NavMeshAgentTest, ACrowdOf200GrowsAndEveryAgentReachesItsTarget) {
    InstallOpenFloor(30.0f);
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> targets;
    for (int i = 0; i < 200; ++i) {
        // Ten columns 2 m apart and twenty rows 2.5 m apart. Every target lies 30 m along +X, so
        // the agents move in parallel and the farthest, at x = 23, is still on the floor.
        const float x = -25.0f + static_cast<float>(i % 10) * 2.0f;
        const float z = -25.0f + static_cast<float>(i / 10) * 2.5f;
        agents.push_back(&SpawnAgent({x, 0, z}));
        agents.back()->setStoppingDistance(0.2f);
        targets.push_back({x + 30.0f, 0, z});
    }
    EXPECT_EQ(engine().navigation().crowdAgentCount(), 200);
    EXPECT_GE(engine().navigation().crowdCapacity(), 200);
    for (size_t i = 0; i < agents.size(); ++i) {
        ASSERT_TRUE(agents[i]->setDestination(targets[i]));
    }
    // Steps of a thirtieth of a second: 600 frames for the 20 seconds.
    Simulate(20.0f, 1.0f / 30.0f);
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(level(agents[i]->transform().position(), targets[i]), 0.6f) << "agent " << i;
    }
}

TEST_F(NavMeshAgentTest, FiveHundredAgentsChasingMovingTargetsKeepMoving) {
    InstallOpenFloor(45.0f);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 500; ++i) {
        agents.push_back(&SpawnAgent({-35.0f + static_cast<float>(i % 25) * 1.5f, 0,
                                      -35.0f + static_cast<float>(i / 25) * 1.5f}));
    }
    // Each agent has a target of its own, 40 m ahead in its lane, running
    // sideways at 2 m/s: every frame's destination differs a little.
    const auto target = [&](size_t i, float t) {
        return Vec3{-35.0f + static_cast<float>(i % 25) * 1.5f + 40.0f, 0,
                    -35.0f + static_cast<float>(i / 25) * 1.5f + 2.0f * t};
    };
    std::vector<float> startGap(agents.size());
    for (size_t i = 0; i < agents.size(); ++i) {
        startGap[i] = level(agents[i]->transform().position(), target(i, 0));
    }
    const float frame = 1.0f / 30.0f;
    for (int step = 0; step < 90; ++step) {
        for (size_t i = 0; i < agents.size(); ++i) {
            // A new destination each frame must not make the agent start over, or it would never
            // get under way.
            agents[i]->setDestination(target(i, static_cast<float>(step) * frame));
        }
        Step(1, frame);
    }
    int stuck = 0;
    for (size_t i = 0; i < agents.size(); ++i) {
        // An agent that never moved would see its gap grow from 40 m to hypot(40, 6), about 40.4
        // m, and count as stuck. The 90 steps make up the 3 seconds used for the target here.
        if (startGap[i] - level(agents[i]->transform().position(), target(i, 3.0f)) < 3.0f) {
            ++stuck;
        }
    }
    EXPECT_EQ(stuck, 0);
}

TEST_F(NavMeshAgentTest, TwoFilesWalkingHeadOnThroughEachOtherKeepApartAndArrive) {
    InstallOpenFloor(20.0f);
    // Two files of 15, 1.5 m apart, each heading for the other's place.
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> targets;
    for (int i = 0; i < 30; ++i) {
        const float side = i < 15 ? -1.0f : 1.0f;
        // Agents i and i + 15 get the same z, from -10.5 to 10.5, so each pair meets head on.
        const float z = 1.5f * static_cast<float>(i % 15) - 10.5f;
        agents.push_back(&SpawnAgent({8.0f * side, 0, z}));
        agents.back()->setStoppingDistance(0.2f);
        targets.push_back({-8.0f * side, 0, z});
    }
    for (size_t i = 0; i < agents.size(); ++i) {
        ASSERT_TRUE(agents[i]->setDestination(targets[i]));
    }
    // Two agents of radius 0.5 touch at 1 m; the crowd's avoidance may let
    // them brush, never walk through each other.
    float closest = 100.0f;
    const float frame = 1.0f / 30.0f;
    for (int step = 0; step < 600; ++step) {
        Step(1, frame);
        // Only pairs from opposite files are measured, after each step, because the closest moment
        // comes as they pass.
        for (size_t a = 0; a < 15; ++a) {
            for (size_t b = 15; b < agents.size(); ++b) {
                closest = std::min(closest, level(agents[a]->transform().position(),
                                                  agents[b]->transform().position()));
            }
        }
    }
    // Against the 1 m at which two bodies touch, this allows an overlap of less than 0.3 m.
    EXPECT_GT(closest, 0.7f);
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(level(agents[i]->transform().position(), targets[i]), 1.0f) << "agent " << i;
    }
}

}  // namespace
