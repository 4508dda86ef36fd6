/*
 * Works out an element's rectangle from its anchors, pivot and size, and writes the matching local
 * position into its Transform. Sizes are derived on demand: rect() asks the parent for its size,
 * and so on up to a canvas, which has its own. Setters store their fields and then run
 * layOutChain(), which climbs to the topmost rectangle and writes positions on the way back down.
 * World-space queries run the same chain first, because their results pass through the ancestors'
 * Transforms. coverScreenRect() goes the other way, from a screen area back to the fields.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::create(World& world, std::string name, RectTransform* parent) {
    GameObject& object =
        world.createObject(std::move(name), parent ? &parent->transform() : nullptr);
    RectTransform& rect = object.addComponent<RectTransform>();
    rect.layOutChain();
    return rect;
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    anchorMin_ = anchor;
    layOutChain();
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    anchorMax_ = anchor;
    layOutChain();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    layOutChain();
}

void RectTransform::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    layOutChain();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    layOutChain();
}

void RectTransform::setSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    layOutChain();
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) {
        return nullptr;
    }
    if (parent == cachedParent_) {
        if (RectTransform* cached = cachedParentRect_.get()) {
            return cached;
        }
    }
    // A missing rectangle is not remembered: its null handle fails the test above, so the lookup
    // runs again and finds a RectTransform added later.
    RectTransform* found = parent->gameObject().getComponent<RectTransform>();
    cachedParent_ = parent;
    cachedParentRect_ = found;
    return found;
}

Vec2 RectTransform::parentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size : Vec2(0.0f);
}

UiRect RectTransform::rectWithin(Vec2 parentSize) const {
    // In an 800 by 600 parent, anchors 0 to 1 with sizeDelta (-20, -20) give 780 by 580, and a
    // centred pivot then puts min at (-390, -290).
    const Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_ * size, size};
}

UiRect RectTransform::rect() const {
    if (const Canvas* canvas = canvas_.get()) {
        const Vec2 size = canvas->size();
        return {-pivot_ * size, size};
    }
    return rectWithin(parentSize());
}

void RectTransform::writeLocalPosition(const Vec3& position) const {
    Transform& own = transform();
    // An unchanged position is not written again, so laying out a settled tree leaves its
    // positions alone.
    if (position != own.localPosition()) {
        own.setLocalPosition(position);
    }
}

UiRect RectTransform::layOutCanvas(const Canvas& canvas) const {
    Transform& own = transform();
    const float scale = canvas.scaleFactor();
    const Vec3 canvasScale{scale, scale, 1.0f};
    if (own.localScale() != canvasScale) {
        own.setLocalScale(canvasScale);
    }
    const Vec2 screen = canvas.screenSize();
    writeLocalPosition(Vec3(pivot_ * screen, 0.0f));
    // The position is in pixels but the size in canvas units: a 1920 by 1080 screen at scale 1.5
    // gives 1280 by 720, with a centred pivot at pixel (960, 540).
    const Vec2 size = screen / scale;
    return {-pivot_ * size, size};
}

UiRect RectTransform::layOutWithin(const UiRect& parentArea) const {
    if (const Canvas* canvas = canvas_.get()) {
        return layOutCanvas(*canvas);
    }
    // The pivot also picks the reference point between the anchors: with a parent from -400 to 400
    // and anchors 0.25 and 0.75, pivot 0.5 gives 0 and pivot 0 gives -200.
    const Vec2 reference =
        parentArea.min + parentArea.size * glm::mix(anchorMin_, anchorMax_, pivot_);
    writeLocalPosition(Vec3(reference + anchoredPosition_, transform().localPosition().z));
    return rectWithin(parentArea.size);
}

void RectTransform::layOut() const {
    if (const Canvas* canvas = canvas_.get()) {
        layOutCanvas(*canvas);
    } else if (const RectTransform* parent = parentRect()) {
        layOutWithin(parent->rect());
    }
}

// Climbs only: children are not visited, so after a change here their Transforms follow at their
// own next layout.
void RectTransform::layOutChain() const {
    if (const RectTransform* parent = parentRect()) {
        parent->layOutChain();
    }
    layOut();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    layOutChain();
    const UiRect area = rect();
    const Vec2 max = area.max();
    const Transform& own = transform();
    return {own.transformPoint({area.min.x, area.min.y, 0.0f}),
            own.transformPoint({area.min.x, max.y, 0.0f}), own.transformPoint({max.x, max.y, 0.0f}),
            own.transformPoint({max.x, area.min.y, 0.0f})};
}

UiRect RectTransform::worldRect() const {
    const std::array<Vec3, 4> corners = worldCorners();
    const Vec2 lowerLeft(corners[0]);
    return {lowerLeft, Vec2(corners[2]) - lowerLeft};
}

UiBounds RectTransform::boundsOf(const RectTransform& target) const {
    const std::array<Vec3, 4> corners = target.worldCorners();
    layOutChain();
    UiBounds bounds{transform().inverseTransformPoint(corners[0]), {}};
    bounds.max = bounds.min;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 local = transform().inverseTransformPoint(corners[i]);
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    return bounds;
}

bool RectTransform::screenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const {
    layOutChain();
    const Transform& own = transform();
    const Vec3 scale = own.lossyScale();
    // A rectangle scaled to nothing covers no point.
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) {
        return false;
    }
    // The screen looks along +Z; the point is where that ray meets the
    // rectangle's plane.
    const Vec3 normal = own.forward();
    const Vec3 origin{screenPoint, 0.0f};
    const float facing = normal.z;
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    // Goes along Z from the screen point to the plane; an unrotated rectangle at z = 5 gives 5.
    // The division is why a facing near zero is refused above.
    const float distance = glm::dot(normal, own.position() - origin) / facing;
    const Vec3 local = own.inverseTransformPoint(origin + Vec3(0.0f, 0.0f, distance));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    Vec2 local{0.0f};
    return screenPointToLocalPoint(screenPoint, local) && rect().contains(local);
}

bool RectTransform::coverScreenRect(const UiRect& area) {
    const RectTransform* parent = parentRect();
    Vec2 low{0.0f};
    Vec2 high{0.0f};
    if (!parent || !parent->screenPointToLocalPoint(area.min, low) ||
        !parent->screenPointToLocalPoint(area.max(), high)) {
        return false;
    }
    const UiRect within = parent->rect();
    const Vec2 anchor = within.min + anchorMin_ * within.size;
    // With both anchors at one point, sizeDelta is the whole size. For low (-30, -10), high (10,
    // 10), a centred pivot and the anchor at (0, 0), the size is (40, 20) and the position (-10,
    // 0).
    const Vec2 size = high - low;
    setSizeDelta(size);
    setAnchoredPosition(low + pivot_ * size - anchor);
    return true;
}

}  // namespace engine
