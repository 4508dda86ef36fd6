#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationService;

// Walks its object over the navigation mesh to a destination, steered by the
// crowd of the navigation service, and moves the object's transform. It is in
// the crowd while its object is active and it is enabled; on enabling it joins
// at the object's position, with no path. Moving the object by hand does not
// move the agent: use warp.
class NavMeshAgent : public Component {
public:
    // Metres per second, metres per second squared, degrees per second.
    float speed() const { return speed_; }
    void setSpeed(float speed);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float acceleration);
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    // The agent comes to rest once the path left is this short.
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float distance) { stoppingDistance_ = distance; }
    // Whether the agent turns its object (about the up axis) the way it walks.
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool update) { updateRotation_ = update; }

    // Sets where to walk to. The path is planned again only when the new
    // destination is noticeably away from the one planned for, so that calling
    // this every frame for a moving target is cheap. False (with a log line)
    // when the agent is not on the mesh or the point is nowhere near it.
    bool setDestination(const Vec3& destination);
    Vec3 destination() const { return destination_; }
    // Length of the path left to the destination: along the planned path to
    // its end, plus the level distance from there to the destination (which
    // covers a path still being planned, or one that ends short).
    float remainingDistance();
    // Whether remainingDistance() is longer than `distance`, as comparing
    // the two says; the path is walked only when the straight line to its
    // end does not already settle it, so a unit far from its target asking
    // every frame costs no path query.
    bool remainingDistanceLongerThan(float distance);
    bool hasPath() const;
    bool pathPending() const;
    // Moves the agent to the nearest point of the mesh at once, dropping its
    // path. False (with a log line) when there is no mesh near `point`.
    bool warp(const Vec3& point);
    // Drops the path; the agent comes to a stop.
    void resetPath();

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    Vec3 velocity() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationService;

    NavigationService& navigation() const;
    void parametersChanged();
    // After each crowd update: follow the agent with the transform.
    void followCrowd(float seconds);
    void warnOnce(const char* what);
    // Level distance from the end of the planned path to the destination.
    float destinationGap() const;

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stoppingDistance_ = 0.0f;
    bool updateRotation_ = true;

    Vec3 destination_{0.0f};
    // The destination the current path was planned for.
    Vec3 plannedDestination_{0.0f};
    // The destination at the last crowd update, which tells how it moves.
    Vec3 destinationBefore_{0.0f};
    bool hasTarget_ = false;
    int crowdIndex_ = -1;
    int serviceSlot_ = -1;
    float appliedMaxSpeed_ = -1.0f;
    // Remaining distance, worked out at most once per crowd update.
    float remainingCache_ = 0.0f;
    bool remainingValid_ = false;
    bool warned_ = false;
    mutable NavigationService* navigation_ = nullptr;
};

}  // namespace engine
