#include "engine/nav/CrowdSpacing.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// Sweeps over the pairs at most, and the overlap (as a share of the smaller
// radius of a pair) below which a sweep ends the pass.
constexpr int kMostSweeps = 8;
constexpr float kTolerance = 0.05f;
// Pairs a member takes part in, at most, in a crowd packed body to body.
constexpr size_t kPairsPerMember = 8;
// Agents this close to one spot are parted along x.
constexpr float kSameSpot = 1e-4f;
// A shorter correction leaves the agent's corridor alone.
constexpr float kLeastMove = 1e-3f;
// An agent this near (beyond touching, as a share of the largest radius)
// to others at rest stands against them: the crowd's avoidance keeps it a
// little off. And how many at rest hold one up. Pairs are taken as far
// apart, which also keeps among them those the sweeps bring together.
constexpr float kAgainst = 1.0f;
constexpr uint8_t kHoldingBlockers = 2;

Vec3 vec(const float* v) {
    return {v[0], v[1], v[2]};
}

uint32_t bucketOf(int32_t x, int32_t z, uint32_t mask) {
    return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u) & mask;
}

}  // namespace

void CrowdSpacing::begin() {
    members_.clear();
    largestRadius_ = 0.0f;
}

void CrowdSpacing::add(dtCrowd& crowd, int agentIndex, bool resting, const Vec3* goal) {
    const dtCrowdAgent* agent = crowd.getAgent(agentIndex);
    if (!agent || !agent->active || agent->state != DT_CROWDAGENT_STATE_WALKING) {
        return;
    }
    members_.push_back({.agent = agentIndex,
                        .resting = resting,
                        .hasGoal = goal != nullptr,
                        .radius = agent->params.radius,
                        .height = agent->params.height,
                        .goal = goal ? *goal : Vec3(0.0f),
                        .before = vec(agent->npos),
                        .position = vec(agent->npos),
                        .cellX = 0,
                        .cellZ = 0,
                        .blockers = 0,
                        .wayShut = false});
    largestRadius_ = std::max(largestRadius_, agent->params.radius);
}

void CrowdSpacing::apply(dtCrowd& crowd, dtNavMeshQuery& query, const dtQueryFilter& filter) {
    held_.assign(static_cast<size_t>(crowd.getAgentCount()), 0);
    if (members_.size() < 2 || largestRadius_ <= 0.0f) {
        return;
    }
    for (Member& member : members_) {
        if (!member.resting) {
            member.position = vec(crowd.getAgent(member.agent)->npos);
        }
    }
    sortIntoCells((2.0f + kAgainst) * largestRadius_);
    findPairs();
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        if (separate() <= kTolerance) {
            break;
        }
    }
    findHeld();
    for (const Member& member : members_) {
        dtCrowdAgent* agent = crowd.getEditableAgent(member.agent);
        if (dtVdist2D(agent->npos, &member.position.x) < kLeastMove) {
            continue;
        }
        agent->corridor.movePosition(&member.position.x, &query, &filter);
        dtVcopy(agent->npos, agent->corridor.getPos());
    }
}

void CrowdSpacing::sortIntoCells(float cellSize) {
    const auto buckets = std::bit_ceil(static_cast<uint32_t>(2 * members_.size()));
    const uint32_t mask = buckets - 1;
    // Counts, then each bucket's end, then (filled from the ends back) its
    // start; the last entry stays the end of the last bucket.
    bucketStarts_.assign(buckets + 1, 0);
    for (Member& member : members_) {
        member.cellX = static_cast<int32_t>(std::floor(member.position.x / cellSize));
        member.cellZ = static_cast<int32_t>(std::floor(member.position.z / cellSize));
        ++bucketStarts_[bucketOf(member.cellX, member.cellZ, mask)];
    }
    for (uint32_t i = 1; i < buckets; ++i) {
        bucketStarts_[i] += bucketStarts_[i - 1];
    }
    bucketStarts_[buckets] = static_cast<uint32_t>(members_.size());
    byCell_.resize(members_.size());
    for (uint32_t m = static_cast<uint32_t>(members_.size()); m-- > 0;) {
        const Member& member = members_[m];
        byCell_[--bucketStarts_[bucketOf(member.cellX, member.cellZ, mask)]] = m;
    }
}

void CrowdSpacing::findPairs() {
    pairs_.clear();
    // Room for a packed crowd's pairs from the start, so that a crowd that
    // gathers later takes nothing from the heap.
    pairs_.reserve(kPairsPerMember * members_.size());
    const uint32_t mask = static_cast<uint32_t>(bucketStarts_.size()) - 2;
    const float slack = kAgainst * largestRadius_;
    for (uint32_t a = 0; a < members_.size(); ++a) {
        const Member& first = members_[a];
        for (int32_t dz = -1; dz <= 1; ++dz) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                const int32_t x = first.cellX + dx;
                const int32_t z = first.cellZ + dz;
                const uint32_t bucket = bucketOf(x, z, mask);
                for (uint32_t k = bucketStarts_[bucket]; k < bucketStarts_[bucket + 1]; ++k) {
                    const uint32_t b = byCell_[k];
                    const Member& second = members_[b];
                    // Each pair once; a bucket may hold other cells too.
                    if (b <= a || second.cellX != x || second.cellZ != z) {
                        continue;
                    }
                    const float reach = first.radius + second.radius + slack;
                    const float gapX = first.position.x - second.position.x;
                    const float gapZ = first.position.z - second.position.z;
                    // Agents on different floors never meet, as in Detour.
                    if (gapX * gapX + gapZ * gapZ < reach * reach &&
                        std::abs(first.position.y - second.position.y) <
                            0.5f * (first.height + second.height)) {
                        pairs_.push_back({a, b});
                    }
                }
            }
        }
    }
}

float CrowdSpacing::separate() {
    float deepest = 0.0f;
    for (const Pair& pair : pairs_) {
        Member& a = members_[pair.a];
        Member& b = members_[pair.b];
        float gapX = a.position.x - b.position.x;
        float gapZ = a.position.z - b.position.z;
        const float touching = a.radius + b.radius;
        const float squared = gapX * gapX + gapZ * gapZ;
        if (squared >= touching * touching) {
            continue;
        }
        float distance = std::sqrt(squared);
        if (distance < kSameSpot) {
            gapX = 1.0f;
            gapZ = 0.0f;
            distance = 0.0f;
        } else {
            gapX /= distance;
            gapZ /= distance;
        }
        const float overlap = touching - distance;
        deepest = std::max(deepest, overlap / std::min(a.radius, b.radius));
        // An agent at rest gives way only to another at rest.
        const float shareOfA = a.resting == b.resting ? 0.5f : a.resting ? 0.0f : 1.0f;
        a.position.x += gapX * overlap * shareOfA;
        a.position.z += gapZ * overlap * shareOfA;
        b.position.x -= gapX * overlap * (1.0f - shareOfA);
        b.position.z -= gapZ * overlap * (1.0f - shareOfA);
    }
    return deepest;
}

void CrowdSpacing::findHeld() {
    const float near = kAgainst * largestRadius_;
    const auto against = [near](Member& walker, const Member& blocker) {
        if (!blocker.resting || !walker.hasGoal) {
            return;
        }
        const float toX = blocker.position.x - walker.position.x;
        const float toZ = blocker.position.z - walker.position.z;
        const float goalX = walker.goal.x - walker.position.x;
        const float goalZ = walker.goal.z - walker.position.z;
        const float goalDistance = std::hypot(goalX, goalZ);
        const float touching = walker.radius + blocker.radius;
        const float squared = toX * toX + toZ * toZ;
        if (goalDistance <= 0.0f || squared >= (touching + near) * (touching + near)) {
            return;
        }
        const float ahead = (toX * goalX + toZ * goalZ) / goalDistance;
        if (ahead <= 0.0f) {
            return;
        }
        ++walker.blockers;
        // Across the straight way to the goal.
        if (squared - ahead * ahead < touching * touching) {
            walker.wayShut = true;
        }
    };
    for (const Pair& pair : pairs_) {
        against(members_[pair.a], members_[pair.b]);
        against(members_[pair.b], members_[pair.a]);
    }
    for (const Member& member : members_) {
        if (member.wayShut && member.blockers >= kHoldingBlockers) {
            held_[static_cast<size_t>(member.agent)] = 1;
        }
    }
}

}  // namespace engine
