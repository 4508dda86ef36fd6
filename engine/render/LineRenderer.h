#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A glowing polyline through points in its object's own space, drawn as a
// flat ribbon that turns to face the camera (the turret's beam).
class LineRenderer : public Component {
public:
    float width = 0.1f;
    Color color{1.0f};

    const std::vector<Vec3>& points() const { return points_; }
    // Keeps the list's storage, so a line redrawn every frame allocates
    // only when it gets longer than it ever was.
    void setPoints(std::span<const Vec3> points) { points_.assign(points.begin(), points.end()); }
    void setPointCount(size_t count) { points_.resize(count); }
    // Out of range is refused with a log line.
    void setPoint(size_t index, const Vec3& localPoint);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Vec3> points_;
};

}  // namespace engine
