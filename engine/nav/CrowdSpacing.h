#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// Keeps the agents of a crowd out of each other. Detour parts agents only
// from their six nearest neighbours, and not at all once they have stopped,
// so a packed fight piles bodies on bodies. After each crowd update this
// pass pushes apart every two agents that lie closer than their radii allow,
// over all neighbours found in a grid, until none overlaps by more than a
// small share of its radius.
//
// An agent at rest (one that has arrived, or has nowhere to go) gives way
// only to other agents at rest, and an agent that walks up against two at
// rest on its side towards its goal, one of them across its straight way
// there, is held: it rests too from the next update, until that is no
// longer so. So one that cannot reach its goal
// because others ring it stands at the ring's edge, rather than pushing the
// ring in or circling it. Allocates nothing once its lists have grown to
// the crowd.
class CrowdSpacing {
public:
    // Before the crowd's update: the agents to keep apart, each by its index
    // in the crowd, whether it is at rest, and where it is going (none for
    // an agent with nowhere to go).
    void begin();
    void add(dtCrowd& crowd, int agentIndex, bool resting, const Vec3* goal);
    // After the crowd's update: parts the agents and moves each that moved
    // along its corridor, so that it stays on the mesh.
    void apply(dtCrowd& crowd, dtNavMeshQuery& query, const dtQueryFilter& filter);
    // Whether the last pass held the agent of that crowd index.
    bool held(int agentIndex) const {
        return agentIndex >= 0 && static_cast<size_t>(agentIndex) < held_.size() &&
               held_[static_cast<size_t>(agentIndex)] != 0;
    }

private:
    struct Member {
        int agent;
        bool resting;
        bool hasGoal;
        float radius;
        float height;
        Vec3 goal;
        // Where the crowd's update found it, before it moved: a resting
        // agent goes back there, undoing the crowd's own pushes.
        Vec3 before;
        // Where the pass puts it.
        Vec3 position;
        int32_t cellX;
        int32_t cellZ;
        // Agents at rest it stands against on its side towards its goal,
        // and whether one of them lies across its straight way there.
        uint8_t blockers;
        bool wayShut;
    };
    struct Pair {
        uint32_t a;
        uint32_t b;
    };

    void sortIntoCells(float cellSize);
    void findPairs();
    // One sweep over the pairs; the deepest overlap left, as a share of
    // the smaller radius of its pair.
    float separate();
    void findHeld();

    std::vector<Member> members_;
    float largestRadius_ = 0.0f;
    // Members by cell: the hash table's buckets hold runs of `byCell_`.
    std::vector<uint32_t> bucketStarts_;
    std::vector<uint32_t> byCell_;
    std::vector<Pair> pairs_;
    // By crowd index.
    std::vector<uint8_t> held_;
};

}  // namespace engine
