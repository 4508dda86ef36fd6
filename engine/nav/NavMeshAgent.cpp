#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavigationService.h"

namespace engine {
namespace {

// A new destination is planned for once it is this far (as a share of the
// way still to go, within the bounds below) from the one planned for. The
// crowd's path queue finishes only a few paths a frame, and every new request
// throws away the path being planned.
constexpr float kReplanShare = 0.1f;
constexpr float kReplanMin = 0.05f;
constexpr float kReplanMax = 1.0f;
// Slower than this, an agent keeps the way it faces.
constexpr float kTurningSpeed = 0.05f;
// How much shorter than the straight line between its ends a path may come
// out (metres), from where Detour puts its first point.
constexpr float kStraightSlack = 0.01f;

float levelDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Yaw in degrees of a level direction; positive turns +Z towards +X.
float yawOf(float x, float z) {
    return glm::degrees(std::atan2(x, z));
}

}  // namespace

NavigationService& NavMeshAgent::navigation() const {
    // Looked up once: an agent asks for its service several times a frame.
    if (!navigation_) {
        navigation_ = &Component::service<NavigationService>();
    }
    return *navigation_;
}

void NavMeshAgent::setSpeed(float speed) {
    speed_ = std::max(speed, 0.0f);
    parametersChanged();
}

void NavMeshAgent::setAcceleration(float acceleration) {
    acceleration_ = std::max(acceleration, 0.0f);
    parametersChanged();
}

void NavMeshAgent::setRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    parametersChanged();
}

void NavMeshAgent::setHeight(float height) {
    height_ = std::max(height, 0.01f);
    parametersChanged();
}

// Sends the full speed at once; the next animate lowers it again if the agent is braking. Off the
// mesh there is nothing to do, because join applies the parameters.
void NavMeshAgent::parametersChanged() {
    if (isOnNavMesh()) {
        navigation().applyParameters(*this, speed_);
    }
}

void NavMeshAgent::onEnable() {
    navigation().enlist(*this);
}

void NavMeshAgent::onDisable() {
    navigation().delist(*this);
}

bool NavMeshAgent::setDestination(const Vec3& destination) {
    // Where the object stands decides whether to plan again.
    navigation().settle();
    destination_ = destination;
    if (!isOnNavMesh()) {
        warnOnce("cannot walk anywhere: it is not on the navigation mesh");
        return false;
    }
    if (hasTarget_) {
        const float away = glm::distance(transform().position(), destination);
        const float noticeable = std::clamp(away * kReplanShare, kReplanMin, kReplanMax);
        if (glm::distance(destination, plannedDestination_) <= noticeable) {
            return true;
        }
    }
    if (!navigation().requestTarget(*this, destination)) {
        warnOnce("cannot walk there: the destination is not near the navigation mesh");
        hasTarget_ = false;
        return false;
    }
    plannedDestination_ = destination;
    hasTarget_ = true;
    return true;
}

float NavMeshAgent::destinationGap() const {
    const dtCrowdAgent* agent = navigation().settledCrowd().getAgent(crowdIndex_);
    const float* end = agent->corridor.getTarget();
    return levelDistance({end[0], end[1], end[2]}, destination_);
}

float NavMeshAgent::remainingDistance() {
    navigation().settle();
    if (!isOnNavMesh() || !hasTarget_) {
        return 0.0f;
    }
    if (!remainingValid_) {
        remainingCache_ = navigation().corridorLength(*this);
        remainingValid_ = true;
    }
    return remainingCache_ + destinationGap();
}

bool NavMeshAgent::remainingDistanceLongerThan(float distance) {
    if (isOnNavMesh() && hasTarget_ && !remainingValid_) {
        // A path is at least as long as the straight line between its ends;
        // the slack covers its first point, which Detour clamps to the
        // agent's polygon.
        const dtCrowdAgent* agent = navigation().crowd_->getAgent(crowdIndex_);
        if (agent->corridor.getPathCount() > 0 &&
            dtVdist(agent->npos, agent->corridor.getTarget()) + destinationGap() - kStraightSlack >
                distance) {
            return true;
        }
    }
    return remainingDistance() > distance;
}

bool NavMeshAgent::hasPath() const {
    if (!isOnNavMesh() || !hasTarget_) {
        return false;
    }
    const unsigned char state = navigation().settledCrowd().getAgent(crowdIndex_)->targetState;
    return state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED;
}

bool NavMeshAgent::pathPending() const {
    if (!isOnNavMesh() || !hasTarget_) {
        return false;
    }
    const unsigned char state = navigation().settledCrowd().getAgent(crowdIndex_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::warp(const Vec3& point) {
    if (!isActiveAndEnabled()) {
        Log::warning("the agent on \"" + gameObject().name() +
                     "\" cannot warp: it is not active and enabled");
        return false;
    }
    NavigationService& service = navigation();
    // Tested before leaving the crowd, so that a warp to a bad point keeps the agent's place and
    // path.
    if (!service.closestPoint(point)) {
        Log::warning("the agent on \"" + gameObject().name() +
                     "\" cannot warp: there is no navigation mesh near the point");
        return false;
    }
    service.leave(*this);
    return service.join(*this, point);
}

void NavMeshAgent::resetPath() {
    if (isOnNavMesh() && hasTarget_) {
        navigation().settledCrowd().resetMoveTarget(crowdIndex_);
    }
    hasTarget_ = false;
}

Vec3 NavMeshAgent::velocity() const {
    if (!isOnNavMesh()) {
        return Vec3{0.0f};
    }
    const float* v = navigation().settledCrowd().getAgent(crowdIndex_)->vel;
    return {v[0], v[1], v[2]};
}

void NavMeshAgent::followCrowd(float seconds) {
    const dtCrowdAgent* agent = navigation().crowd_->getAgent(crowdIndex_);
    const Vec3 at{agent->npos[0], agent->npos[1], agent->npos[2]};
    // An agent at rest leaves its object, and all below it, placed as it was.
    if (at != transform().position()) {
        transform().setPosition(at);
    }
    remainingValid_ = false;
    if (!updateRotation_ || std::hypot(agent->vel[0], agent->vel[2]) < kTurningSpeed) {
        return;
    }
    const Vec3 forward = transform().forward();
    const float current = yawOf(forward.x, forward.z);
    const float wanted = yawOf(agent->vel[0], agent->vel[2]);
    const float turn = std::remainder(wanted - current, 360.0f);
    const float step = angularSpeed_ * seconds;
    transform().setRotation(quatFromAxisAngle(kVec3Up, current + std::clamp(turn, -step, step)));
}

// One flag serves all the messages: the first silences the others until the agent joins the crowd
// again.
void NavMeshAgent::warnOnce(const char* what) {
    if (!warned_) {
        warned_ = true;
        Log::warning("the agent on \"" + gameObject().name() + "\" " + what);
    }
}

}  // namespace engine
