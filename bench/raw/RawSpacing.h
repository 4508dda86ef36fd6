// The raw fight's non-penetration pass: after each crowd update, every two
// agents closer than their radii are pushed apart, over all neighbours
// found in a hashed grid (Detour's own pass sees six), until none overlaps
// by more than a small share of its radius. An agent at rest goes back to
// where it stood before the update and gives way only to others at rest;
// a walking agent that stands against two at rest on its side towards its
// goal, one of them across its way, is held (it rests from the next
// update), so that a unit kept from its target by others ringing it waits
// at the ring's edge. Allocates nothing once its lists have grown.
#pragma once

#include <cstdint>
#include <vector>

#include "bench/raw/HashedGrid.h"
#include "engine/core/Math.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace bench::raw {

class RawSpacing {
public:
    // Before the crowd's update: agents 0 to count-1 of `crowd`, whether
    // each is at rest, and where each walks to (null: nowhere).
    template <class Resting, class GoalOf>
    void begin(dtCrowd& crowd, int count, Resting&& resting, GoalOf&& goalOf);
    // After the update: parts the agents and moves each one moved along
    // its corridor, so that it stays on the mesh.
    void apply(dtCrowd& crowd, dtNavMeshQuery& query, const dtQueryFilter& filter);
    // Whether the last pass held the agent.
    bool held(int agent) const {
        return static_cast<size_t>(agent) < members_.size() &&
               members_[static_cast<size_t>(agent)].held;
    }

private:
    struct Member {
        engine::Vec3 before;
        engine::Vec3 position;
        engine::Vec2 goal;
        float radius;
        float height;
        bool resting;
        bool hasGoal;
        bool held;
        uint8_t blockers;
        bool wayShut;
    };
    struct Pair {
        uint32_t a;
        uint32_t b;
    };

    void beginMember(dtCrowd& crowd, int agent, bool resting, const engine::Vec3* goal);
    void findPairs();
    // One sweep; the deepest overlap left, as a share of the smaller radius.
    float separate();
    void findHeld();

    std::vector<Member> members_;
    std::vector<Pair> pairs_;
    HashedGrid grid_;
    float largestRadius_ = 0.0f;
};

template <class Resting, class GoalOf>
void RawSpacing::begin(dtCrowd& crowd, int count, Resting&& resting, GoalOf&& goalOf) {
    members_.resize(static_cast<size_t>(count));
    largestRadius_ = 0.0f;
    for (int agent = 0; agent < count; ++agent) {
        beginMember(crowd, agent, resting(agent), goalOf(agent));
    }
}

}  // namespace bench::raw
