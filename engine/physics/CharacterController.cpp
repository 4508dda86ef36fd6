#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletAccess.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CapsuleShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Gap kept between the capsule and what it stops against, so that the next
// sweep does not start inside it.
constexpr float kSkin = 0.01f;
constexpr float kShortestMove = 1e-5f;
constexpr int kSlideIterations = 4;
// Surfaces this close to parallel to the motion do not stop it.
constexpr float kGrazing = 1e-3f;

// How far past an edge, and from how high above it, the mover looks for the
// ground that the edge belongs to.
constexpr float kEdgeReach = 0.02f;
constexpr float kEdgeProbe = 0.05f;

struct SweepHit {
    float fraction;
    Vec3 normal;
    Vec3 point;
};

// The closest solid surface a ray meets, the mover itself left out.
struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* mover)
        : ClosestRayResultCallback(from, to), self(mover) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self && object->hasContactResponse();
    }

    const btCollisionObject* self;
};

// The closest solid surface the sweep presses into. A capsule swept along a
// wall it touches meets that wall at fraction 0; such hits, and those of
// surfaces the motion leaves, are not stops.
struct PressingSweep : btCollisionWorld::ClosestConvexResultCallback {
    PressingSweep(const btVector3& from, const btVector3& to, const btCollisionObject* mover)
        : ClosestConvexResultCallback(from, to), self(mover), direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self && object->hasContactResponse();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        if (normal.dot(direction) > -kGrazing) {
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const btCollisionObject* self;
    btVector3 direction;
};

// One move's view of the world: sweeps of the controller's capsule.
struct Mover {
    const btCollisionWorld& world;
    const btConvexShape& capsule;
    const btCollisionObject* self;
    // Cosine of the slope limit: normals with more up than this are ground.
    float walkable;
    // The highest edge it may step onto: a step above its feet.
    float highestEdge;

    std::optional<SweepHit> sweep(const Vec3& from, const Vec3& motion) const {
        const btTransform start(btQuaternion::getIdentity(), toBullet(from));
        const btTransform end(btQuaternion::getIdentity(), toBullet(from + motion));
        PressingSweep result(start.getOrigin(), end.getOrigin(), self);
        world.convexSweepTest(&capsule, start, end, result);
        if (!result.hasHit()) {
            return std::nullopt;
        }
        return SweepHit{result.m_closestHitFraction,
                        glm::normalize(toGame(result.m_hitNormalWorld)),
                        toGame(result.m_hitPointWorld)};
    }

    // A round capsule stepping onto a ledge meets its edge first, at a slant
    // too steep to stand on; it stands if the edge's own top is walkable.
    bool standsOnEdge(const Vec3& center, const SweepHit& hit) const {
        if (hit.point.y > highestEdge) {
            return false;
        }
        Vec3 outwards = hit.point - center;
        outwards.y = 0.0f;
        const float length = glm::length(outwards);
        if (length < kShortestMove) {
            return false;
        }
        const Vec3 above = hit.point + outwards / length * kEdgeReach + kVec3Up * kEdgeProbe;
        const btVector3 from = toBullet(above);
        const btVector3 to = toBullet(above - kVec3Up * (2.0f * kEdgeProbe));
        GroundRay ray(from, to, self);
        world.rayTest(from, to, ray);
        return ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= walkable;
    }

    // Moves up to the first stop and slides along it; `grounded` is set when
    // a downward motion stopped on walkable ground.
    Vec3 slide(Vec3 position, Vec3 motion, bool& grounded) const {
        const Vec3 intended = motion;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = glm::length(motion);
            if (length < kShortestMove) {
                break;
            }
            const std::optional<SweepHit> hit = sweep(position, motion);
            if (!hit) {
                position += motion;
                break;
            }
            position += motion / length * std::max(0.0f, length * hit->fraction - kSkin);
            Vec3 normal = hit->normal;
            if (motion.y < 0.0f && (normal.y >= walkable || standsOnEdge(position, *hit))) {
                grounded = true;
                // Standing stops a fall: nothing is left to slide.
                break;
            }
            // Too steep to walk up: it stops a walk like a wall would.
            if (intended.y >= 0.0f && normal.y > 0.0f && normal.y < walkable) {
                normal.y = 0.0f;
                const float flat = glm::length(normal);
                if (flat < kShortestMove) {
                    break;
                }
                normal /= flat;
            }
            motion *= 1.0f - hit->fraction;
            motion -= normal * glm::dot(motion, normal);
            if (glm::dot(motion, intended) <= 0.0f) {
                break;
            }
        }
        return position;
    }
};

}  // namespace

CharacterController::CharacterController(const Capsule& capsule) : capsule_(capsule) {}

void CharacterController::setCapsule(const Capsule& capsule) {
    capsule_ = capsule;
    shapeChanged();
}

void CharacterController::setStepOffset(float metres) {
    stepOffset_ = std::max(0.0f, metres);
}

void CharacterController::setSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.0f, 90.0f);
}

std::unique_ptr<btCollisionShape> CharacterController::makeShape(const Vec3& scale) {
    return makeCapsuleShape(capsule_, scale);
}

void CharacterController::move(const Vec3& displacement) {
    if (!physics()) {
        Log::warning("the character controller of \"" + gameObject().name() +
                     "\" is not in the world and cannot move");
        return;
    }
    const auto& capsule = static_cast<const btCapsuleShape&>(*shape());
    const Vec3 start = Vec3(transform().localToWorldMatrix() * glm::vec4(capsule_.center, 1.0f));
    const float feet = start.y - capsule.getHalfHeight() - capsule.getRadius();
    const Mover mover{bulletWorld(*physics()), capsule, standaloneObject(),
                      std::cos(glm::radians(slopeLimit_)), feet + stepOffset_ + kSkin};
    const Vec3 horizontal(displacement.x, 0.0f, displacement.z);
    const bool walking = glm::length(horizontal) > kShortestMove;
    const bool steps = grounded_ && walking && stepOffset_ > 0.0f;

    Vec3 position = start;
    bool grounded = false;
    float climbed = 0.0f;
    if (steps) {
        const Vec3 lift = kVec3Up * stepOffset_;
        const std::optional<SweepHit> ceiling = mover.sweep(position, lift);
        climbed = ceiling ? std::max(0.0f, stepOffset_ * ceiling->fraction - kSkin) : stepOffset_;
        position.y += climbed;
    }
    if (displacement.y > 0.0f) {
        position = mover.slide(position, kVec3Up * displacement.y, grounded);
    }
    position = mover.slide(position, horizontal, grounded);
    const float fall = climbed + std::max(0.0f, -displacement.y);
    if (fall > 0.0f) {
        position = mover.slide(position, -kVec3Up * fall, grounded);
    }
    // Walking down a slope or off a low step keeps to the ground.
    if (steps && !grounded && displacement.y <= 0.0f) {
        const Vec3 probe = -kVec3Up * stepOffset_;
        const std::optional<SweepHit> ground = mover.sweep(position, probe);
        if (ground && ground->normal.y >= mover.walkable) {
            position.y -= std::max(0.0f, stepOffset_ * ground->fraction - kSkin);
            grounded = true;
        }
    }
    grounded_ = grounded;
    transform().setPosition(transform().position() + (position - start));
    placeStandalone();
}

}  // namespace engine
