#include "engine/physics/detail/ShapeOverlap.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Keeps the box test's edge axes sound when two edges are nearly parallel.
constexpr btScalar kParallelSlack = 1e-6f;
constexpr btScalar kUprightSlack = 1e-5f;
// Steps of the search along a capsule's segment for its nearest point to a
// box: each keeps 0.618 of the span, so 40 leave well under a micrometre of
// a unit's height.
constexpr int kSegmentSearchSteps = 40;

// A box by its placement and half extents.
struct Box {
    const btTransform& placement;
    btVector3 half;
};

// A sphere or a capsule: every point within `radius` of the segment.
struct RoundedSegment {
    btVector3 from;
    btVector3 to;
    btScalar radius;
};

bool isBox(const btCollisionShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
}

bool isRound(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

Box boxOf(const btCollisionShape& shape, const btTransform& placement) {
    return {placement, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()};
}

RoundedSegment segmentOf(const btCollisionShape& shape, const btTransform& placement) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btVector3& centre = placement.getOrigin();
        return {centre, centre, static_cast<const btSphereShape&>(shape).getRadius()};
    }
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 axis(0.0f, 0.0f, 0.0f);
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    return {placement(-axis), placement(axis), capsule.getRadius()};
}

// Whether the box's own up axis is the world's, so that it is turned about
// the vertical alone (as units are), within a slack far below a millimetre
// over a box's size.
bool isUpright(const btMatrix3x3& basis) {
    return std::abs(basis[0][1]) < kUprightSlack && std::abs(basis[2][1]) < kUprightSlack;
}

// Two upright boxes overlap where their heights and their footprints do:
// the footprints' separating axis test has four axes, the sides of each.
bool uprightBoxesOverlap(const Box& a, const Box& b, const btVector3& between) {
    if (std::abs(between.y()) >= a.half.y() + b.half.y()) {
        return false;
    }
    const btMatrix3x3& basisA = a.placement.getBasis();
    const btMatrix3x3& basisB = b.placement.getBasis();
    const std::array<btVector3, 2> sidesA{basisA.getColumn(0), basisA.getColumn(2)};
    const std::array<btVector3, 2> sidesB{basisB.getColumn(0), basisB.getColumn(2)};
    const std::array<btScalar, 2> halvesA{a.half.x(), a.half.z()};
    const std::array<btScalar, 2> halvesB{b.half.x(), b.half.z()};
    const auto separates = [&](const btVector3& axis, btScalar reach,
                               const std::array<btVector3, 2>& otherSides,
                               const std::array<btScalar, 2>& otherHalves) {
        const btScalar otherReach = otherHalves[0] * std::abs(axis.dot(otherSides[0])) +
                                    otherHalves[1] * std::abs(axis.dot(otherSides[1]));
        return std::abs(between.dot(axis)) >= reach + otherReach;
    };
    for (int i = 0; i < 2; ++i) {
        if (separates(sidesA[i], halvesA[i], sidesB, halvesB) ||
            separates(sidesB[i], halvesB[i], sidesA, halvesA)) {
            return false;
        }
    }
    return true;
}

// The separating axis test of two boxes: they overlap unless one of the 15
// axes (the faces of each, the cross products of their edges) separates them.
bool boxesOverlap(const Box& a, const Box& b) {
    const btMatrix3x3& basisA = a.placement.getBasis();
    const btVector3 between = b.placement.getOrigin() - a.placement.getOrigin();
    // Centres closer than the balls inside both boxes: a packed crowd's
    // pairs mostly end here.
    const btScalar inner = a.half[a.half.minAxis()] + b.half[b.half.minAxis()];
    if (between.length2() < inner * inner) {
        return true;
    }
    if (isUpright(basisA) && isUpright(b.placement.getBasis())) {
        return uprightBoxesOverlap(a, b, between);
    }
    // B's axes in A's frame, and the centres' offset in A's frame.
    const btMatrix3x3 rotation = basisA.transposeTimes(b.placement.getBasis());
    const btVector3 offset = basisA.transpose() * between;
    btMatrix3x3 absolute;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            absolute[i][j] = std::abs(rotation[i][j]) + kParallelSlack;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const btScalar reachB = b.half.dot(absolute[i]);
        if (std::abs(offset[i]) >= a.half[i] + reachB) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar reachA = a.half.dot(absolute.getColumn(j));
        if (std::abs(offset.dot(rotation.getColumn(j))) >= reachA + b.half[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar reachA = a.half[i1] * absolute[i2][j] + a.half[i2] * absolute[i1][j];
            const btScalar reachB = b.half[j1] * absolute[i][j2] + b.half[j2] * absolute[i][j1];
            const btScalar distance =
                offset[i2] * rotation[i1][j] - offset[i1] * rotation[i2][j];
            if (std::abs(distance) >= reachA + reachB) {
                return false;
            }
        }
    }
    return true;
}

btScalar squaredDistanceToBox(const btVector3& point, const btVector3& half) {
    btScalar sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const btScalar outside = std::max(std::abs(point[i]) - half[i], btScalar(0.0f));
        sum += outside * outside;
    }
    return sum;
}

// The distance from a point moving along a segment to a box is convex in
// the point's place, so a golden-section search finds its least value.
bool segmentOverlapsBox(const RoundedSegment& segment, const Box& box) {
    const btVector3 from = box.placement.invXform(segment.from);
    const btVector3 along = box.placement.invXform(segment.to) - from;
    const btScalar reach = segment.radius * segment.radius;
    const auto squaredDistanceAt = [&](btScalar t) {
        return squaredDistanceToBox(from + along * t, box.half);
    };
    if (along.length2() == 0.0f) {
        return squaredDistanceAt(0.0f) < reach;
    }
    const btScalar golden = 0.5f * (std::sqrt(5.0f) - 1.0f);
    btScalar low = 0.0f;
    btScalar high = 1.0f;
    btScalar left = high - golden;
    btScalar right = low + golden;
    btScalar atLeft = squaredDistanceAt(left);
    btScalar atRight = squaredDistanceAt(right);
    for (int step = 0; step < kSegmentSearchSteps; ++step) {
        if (std::min(atLeft, atRight) < reach) {
            return true;
        }
        if (atLeft <= atRight) {
            high = right;
            right = left;
            atRight = atLeft;
            left = high - golden * (high - low);
            atLeft = squaredDistanceAt(left);
        } else {
            low = left;
            left = right;
            atLeft = atRight;
            right = low + golden * (high - low);
            atRight = squaredDistanceAt(right);
        }
    }
    return std::min({atLeft, atRight, squaredDistanceAt(0.0f), squaredDistanceAt(1.0f)}) < reach;
}

// The closest points of two segments (a point each, clamped to the ends).
btScalar squaredDistanceBetweenSegments(const RoundedSegment& a, const RoundedSegment& b) {
    const btVector3 alongA = a.to - a.from;
    const btVector3 alongB = b.to - b.from;
    const btVector3 between = a.from - b.from;
    const btScalar lengthA = alongA.length2();
    const btScalar lengthB = alongB.length2();
    const btScalar towardsB = alongB.dot(between);
    btScalar s = 0.0f;
    btScalar t = 0.0f;
    if (lengthA == 0.0f && lengthB == 0.0f) {
        return between.length2();
    }
    if (lengthA == 0.0f) {
        t = std::clamp(towardsB / lengthB, btScalar(0.0f), btScalar(1.0f));
    } else {
        const btScalar towardsA = alongA.dot(between);
        if (lengthB == 0.0f) {
            s = std::clamp(-towardsA / lengthA, btScalar(0.0f), btScalar(1.0f));
        } else {
            const btScalar cross = alongA.dot(alongB);
            const btScalar denominator = lengthA * lengthB - cross * cross;
            // Parallel segments: any point of A will do as a start.
            s = denominator > 0.0f ? std::clamp((cross * towardsB - towardsA * lengthB) / denominator,
                                                btScalar(0.0f), btScalar(1.0f))
                                   : 0.0f;
            t = (cross * s + towardsB) / lengthB;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-towardsA / lengthA, btScalar(0.0f), btScalar(1.0f));
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((cross - towardsA) / lengthA, btScalar(0.0f), btScalar(1.0f));
            }
        }
    }
    return ((a.from + alongA * s) - (b.from + alongB * t)).length2();
}

bool segmentsOverlap(const RoundedSegment& a, const RoundedSegment& b) {
    const btScalar reach = a.radius + b.radius;
    return squaredDistanceBetweenSegments(a, b) < reach * reach;
}

}  // namespace

bool isOverlapTested(const btCollisionShape& shape) {
    return isBox(shape) || isRound(shape);
}

bool shapesOverlap(const btCollisionShape& shapeA, const btTransform& placementA,
                   const btCollisionShape& shapeB, const btTransform& placementB) {
    if (isBox(shapeA)) {
        return isBox(shapeB) ? boxesOverlap(boxOf(shapeA, placementA), boxOf(shapeB, placementB))
                             : segmentOverlapsBox(segmentOf(shapeB, placementB),
                                                  boxOf(shapeA, placementA));
    }
    return isBox(shapeB)
               ? segmentOverlapsBox(segmentOf(shapeA, placementA), boxOf(shapeB, placementB))
               : segmentsOverlap(segmentOf(shapeA, placementA), segmentOf(shapeB, placementB));
}

}  // namespace engine
