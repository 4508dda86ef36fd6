/*
 * Parts overlapping agents after a crowd update and decides which walkers are held up by resting
 * ones. beginMember must record each agent before the update, because apply puts resting agents
 * back to that position. apply then lists the near pairs once, sweeps over them until the overlaps
 * are small, marks the held, and only then writes positions back to the crowd. Until that last
 * step all the work is on the members' own copies.
 */
#include "bench/raw/RawSpacing.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

namespace bench::raw {
namespace {

constexpr int kMostSweeps = 8;
// Overlap, as a share of the smaller radius, below which the sweeps end.
constexpr float kTolerance = 0.05f;
// Pairs are kept this far beyond touching (in the largest radius), which
// also keeps those the sweeps bring together, and an agent this near to
// others at rest stands against them.
constexpr float kSlack = 1.0f;
// A single blocker never holds a walker, even straight across its way.
constexpr uint8_t kHoldingBlockers = 2;
// A correction shorter than this leaves the agent's corridor alone.
constexpr float kLeastMove = 1e-3f;

engine::Vec3 vec(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

// Leaves held as it was, so the last pass's answer stands until findHeld writes a new one. A null
// goal is stored as zero, and hasGoal keeps that from being taken for a place.
void RawSpacing::beginMember(dtCrowd& crowd, int agent, bool resting, const engine::Vec3* goal) {
    const dtCrowdAgent& crowdAgent = *crowd.getAgent(agent);
    Member& member = members_[static_cast<size_t>(agent)];
    member.before = member.position = vec(crowdAgent.npos);
    member.goal = goal ? engine::Vec2(goal->x, goal->z) : engine::Vec2(0.0f);
    member.radius = crowdAgent.params.radius;
    member.height = crowdAgent.params.height;
    member.resting = resting;
    member.hasGoal = goal != nullptr;
    member.blockers = 0;
    member.wayShut = false;
    largestRadius_ = std::max(largestRadius_, member.radius);
}

void RawSpacing::apply(dtCrowd& crowd, dtNavMeshQuery& query, const dtQueryFilter& filter) {
    for (size_t i = 0; i < members_.size(); ++i) {
        // An agent at rest stays where it stood, undoing the crowd's pushes.
        if (!members_[i].resting) {
            members_[i].position = vec(crowd.getAgent(static_cast<int>(i))->npos);
        }
    }
    findPairs();
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        // The overlap tested is the one met before each correction, so the sweep that ends the
        // loop has corrected its pairs too. After the last sweep, any overlap left is accepted.
        if (separate() <= kTolerance) {
            break;
        }
    }
    findHeld();
    for (size_t i = 0; i < members_.size(); ++i) {
        dtCrowdAgent& agent = *crowd.getEditableAgent(static_cast<int>(i));
        if (dtVdist2D(agent.npos, &members_[i].position.x) >= kLeastMove) {
            // The corridor may stop the move at the mesh's edge, so the agent takes the corridor's
            // position, not the wanted one. Passing the address of x relies on x, y and z lying
            // side by side.
            agent.corridor.movePosition(&members_[i].position.x, &query, &filter);
            dtVcopy(agent.npos, agent.corridor.getPos());
        }
    }
}

// The reach covers the widest possible pair: with a largest radius of 0.5 it is 1.5, while radii
// 0.3 and 0.5 pair below 1.3. Taking only b > a lists a pair once and no agent with itself.
void RawSpacing::findPairs() {
    const float reach = (2.0f + kSlack) * largestRadius_;
    grid_.build(static_cast<uint32_t>(members_.size()), reach, [this](uint32_t i) {
        return engine::Vec2(members_[i].position.x, members_[i].position.z);
    });
    pairs_.clear();
    for (uint32_t a = 0; a < members_.size(); ++a) {
        const Member& first = members_[a];
        grid_.forEachIn(first.position.x - reach, first.position.z - reach,
                        first.position.x + reach, first.position.z + reach, [&](uint32_t b) {
                            const Member& second = members_[b];
                            const float near =
                                first.radius + second.radius + kSlack * largestRadius_;
                            const float x = first.position.x - second.position.x;
                            const float z = first.position.z - second.position.z;
                            // Agents on different floors never meet.
                            if (b > a && x * x + z * z < near * near &&
                                std::abs(first.position.y - second.position.y) <
                                    0.5f * (first.height + second.height)) {
                                pairs_.push_back({a, b});
                            }
                        });
    }
}

// Corrections apply at once, so later pairs in the sweep see them. Two radii of 0.5 at distance
// 0.8 overlap by 0.2, a share of 0.4; each moves 0.1, or the walking one moves 0.2 if the other
// rests.
float RawSpacing::separate() {
    float deepest = 0.0f;
    for (const Pair& pair : pairs_) {
        Member& a = members_[pair.a];
        Member& b = members_[pair.b];
        float x = a.position.x - b.position.x;
        float z = a.position.z - b.position.z;
        const float touching = a.radius + b.radius;
        const float squared = x * x + z * z;
        if (squared >= touching * touching) {
            continue;
        }
        const float distance = std::sqrt(squared);
        // Two on one spot part along x.
        if (distance > 1e-4f) {
            x /= distance;
            z /= distance;
        } else {
            x = 1.0f;
            z = 0.0f;
        }
        const float overlap = touching - distance;
        deepest = std::max(deepest, overlap / std::min(a.radius, b.radius));
        const float shareOfA = a.resting == b.resting ? 0.5f : a.resting ? 0.0f : 1.0f;
        a.position.x += x * overlap * shareOfA;
        a.position.z += z * overlap * shareOfA;
        b.position.x -= x * overlap * (1.0f - shareOfA);
        b.position.z -= z * overlap * (1.0f - shareOfA);
    }
    return deepest;
}

// Works on the parted positions, trying each pair both ways round. Take radii of 0.5, a slack of
// 0.5, and a walker at (0, 0) bound for (5, 0). A resting agent at (1, 0.3) is ahead and 0.3 off
// the line, less than the touching distance of 1, so it counts and shuts the way. One at (0.5,
// 1.1) only counts. Together they hold the walker.
void RawSpacing::findHeld() {
    const float slack = kSlack * largestRadius_;
    const auto against = [slack](Member& walker, const Member& blocker) {
        if (!blocker.resting || !walker.hasGoal) {
            return;
        }
        const engine::Vec2 to(blocker.position.x - walker.position.x,
                              blocker.position.z - walker.position.z);
        const engine::Vec2 way = walker.goal - engine::Vec2(walker.position.x, walker.position.z);
        const float wayLength = std::hypot(way.x, way.y);
        const float touching = walker.radius + blocker.radius;
        const float squared = to.x * to.x + to.y * to.y;
        // A walker already on its goal has no direction, and the division below would be by zero.
        if (wayLength <= 0.0f || squared >= (touching + slack) * (touching + slack)) {
            return;
        }
        const float ahead = (to.x * way.x + to.y * way.y) / wayLength;
        if (ahead > 0.0f) {
            ++walker.blockers;
            walker.wayShut = walker.wayShut || squared - ahead * ahead < touching * touching;
        }
    };
    for (const Pair& pair : pairs_) {
        against(members_[pair.a], members_[pair.b]);
        against(members_[pair.b], members_[pair.a]);
    }
    for (Member& member : members_) {
        member.held = member.wayShut && member.blockers >= kHoldingBlockers;
    }
}

}  // namespace bench::raw
