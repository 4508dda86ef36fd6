#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace game {

// The tutorial's darkened frame: covers the screen except a hole over the
// target control, and takes every touch outside the hole.
class GuideMask : public engine::Graphic {
public:
    // Requests a refresh, stores the target and refreshes at once.
    void SetTarget(engine::RectTransform* target);

    // Touches inside the hole pass to the control below.
    bool isRaycastLocationValid(engine::Vec2 screenPoint) const override;

protected:
    void awake() override;
    void update() override;
    // The frame around the hole.
    void populateMesh(engine::UiMesh& mesh) override;

private:
    // Recomputes the hole when a refresh is requested.
    void refresh();
    // Stores a hole that differs from the current one and asks for a rebuild.
    void setHole(const engine::Vec3& min, const engine::Vec3& max);

    // The control to leave open.
    engine::Handle<engine::RectTransform> _target;
    // The hole's corners in the mask's own local coordinates.
    engine::Vec3 _targetMin{0.0f};
    engine::Vec3 _targetMax{0.0f};
    // A recomputation of the hole is requested.
    bool _canRefresh = true;
    // The frame in which the hole is measured: the mask's own rectangle.
    engine::Handle<engine::RectTransform> _cacheTrans;
};

}  // namespace game
