#include "game/menus/GuideMask.h"

#include <array>

#include "game/core/RequiredReferences.h"

namespace game {
namespace {

// Corners that differ by less than this (squared distance) are the same
// corner, so a control that stands still never asks for a rebuild.
constexpr float kSameCornerSquared = 1e-10f;

bool sameCorner(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < kSameCornerSquared;
}

}  // namespace

void GuideMask::awake() {
    _cacheTrans = rectTransform();
    RequireReferences(*this, "GuideMask", {Field("_cacheTrans", _cacheTrans)});
}

void GuideMask::update() {
    // Every frame, so that the hole follows a control that moves or resizes.
    _canRefresh = true;
    refresh();
}

void GuideMask::SetTarget(engine::RectTransform* target) {
    _canRefresh = true;
    _target = target;
    refresh();
}

void GuideMask::refresh() {
    if (!_canRefresh) {
        return;
    }
    _canRefresh = false;
    engine::RectTransform* target = _target.get();
    engine::RectTransform* frame = _cacheTrans.get();
    if (!target || !frame) {
        // Losing the target closes the hole; with none all along, nothing
        // changed and the mesh stays as built.
        setHole(engine::Vec3{0.0f}, engine::Vec3{0.0f});
        return;
    }
    const engine::UiBounds hole = frame->boundsOf(*target);
    setHole(hole.min, hole.max);
}

void GuideMask::setHole(const engine::Vec3& min, const engine::Vec3& max) {
    if (sameCorner(min, _targetMin) && sameCorner(max, _targetMax)) {
        return;
    }
    _targetMin = min;
    _targetMax = max;
    setVerticesDirty();
}

bool GuideMask::isRaycastLocationValid(engine::Vec2 screenPoint) const {
    const engine::RectTransform* target = _target.get();
    if (!target) {
        return true;
    }
    return !target->containsScreenPoint(screenPoint);
}

void GuideMask::populateMesh(engine::UiMesh& mesh) {
    const engine::Vec3 origin{0.0f};
    if (sameCorner(_targetMin, origin) && sameCorner(_targetMax, origin)) {
        Graphic::populateMesh(mesh);
        return;
    }
    mesh.clear();
    const engine::UiRect area = buildRect();
    const float left = area.min.x;
    const float bottom = area.min.y;
    const float right = area.max().x;
    const float top = area.max().y;
    const engine::Vec2 noUv{0.0f};
    const std::array<engine::Vec2, 8> positions = {{
        {left, top},
        {right, top},
        {right, bottom},
        {left, bottom},
        {_targetMin.x, _targetMax.y},
        {_targetMax.x, _targetMax.y},
        {_targetMax.x, _targetMin.y},
        {_targetMin.x, _targetMin.y},
    }};
    for (const engine::Vec2& position : positions) {
        mesh.addVertex(position, noUv, color());
    }
    // One pair of triangles per band of the frame: top, right, bottom, left;
    // nothing is drawn between the hole's corners 4 to 7.
    constexpr std::array<std::array<uint32_t, 3>, 8> kTriangles = {{
        {4, 0, 1},
        {4, 1, 5},
        {5, 1, 2},
        {5, 2, 6},
        {6, 2, 3},
        {6, 3, 7},
        {7, 3, 0},
        {7, 0, 4},
    }};
    for (const auto& triangle : kTriangles) {
        mesh.addTriangle(triangle[0], triangle[1], triangle[2]);
    }
}

}  // namespace game
