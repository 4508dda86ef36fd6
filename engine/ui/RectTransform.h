#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Canvas;
class World;

// An axis-aligned rectangle in a local space: its lower-left corner and size.
struct UiRect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
               point.y <= min.y + size.y;
    }
    bool operator==(const UiRect&) const = default;
};

// The smallest box around some points.
struct UiBounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
};

// Places an interface element inside its parent's rectangle: the anchors
// mark a region of the parent (0..1 on each axis), the pivot is the point of
// the element that the anchored position moves (relative to the anchors'
// reference point), and sizeDelta is the size beyond the anchored region.
// The rectangle is the one source of the element's local position: it writes
// the object's Transform whenever it or its parent changes. Rotation and
// scale stay the Transform's own.
//
// On a canvas, world space is the screen: pixels with the origin at the
// lower left of the window.
class RectTransform : public Component {
public:
    // A new active interface object with a rectangle, under `parent` (none:
    // top level, for a canvas).
    static RectTransform& create(World& world, std::string name, RectTransform* parent = nullptr);

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 anchor);
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size);

    // The parent rectangle, or none at the top of an interface tree.
    RectTransform* parentRect() const;

    // The rectangle in local space; the pivot is at the origin.
    UiRect rect() const;
    // The corners in world space: lower-left, upper-left, upper-right,
    // lower-right.
    std::array<Vec3, 4> worldCorners() const;
    // From the lower-left to the upper-right corner in world space: on a
    // screen overlay, whose world space is the screen, the element's
    // rectangle on the screen.
    UiRect worldRect() const;
    // The box around `target`'s corners in this rectangle's local space.
    UiBounds boundsOf(const RectTransform& target) const;
    // The local point under a screen point; false when the rectangle's
    // plane is seen edge-on.
    bool screenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const;
    // Moves and sizes this element, anchored at one point of its parent, to
    // cover `area` of the screen; false, and nothing changed, when it has no
    // parent or the parent's plane is seen edge-on.
    bool coverScreenRect(const UiRect& area);

    // Writes the local position the rectangle asks for into the Transform,
    // after doing the same for its ancestors; the interface runs it for
    // every element once a frame.
    void layOutChain() const;
    // The same for this rectangle only, trusting that its parent is laid out.
    void layOut() const;
    // layOut for a walk down the tree that already knows the parent's
    // rectangle; returns this one's.
    UiRect layOutWithin(const UiRect& parentArea) const;

private:
    friend class Canvas;

    Vec2 parentSize() const;
    UiRect rectWithin(Vec2 parentSize) const;
    // Positions and scales a canvas's own rectangle over the screen.
    UiRect layOutCanvas(const Canvas& canvas) const;
    void writeLocalPosition(const Vec3& position) const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f};
    // The canvas on this object, if there is one; set by the canvas.
    Handle<Canvas> canvas_;
    // The parent's rectangle as last looked up, and the parent it was on.
    mutable const Transform* cachedParent_ = nullptr;
    mutable Handle<RectTransform> cachedParentRect_;
};

}  // namespace engine
