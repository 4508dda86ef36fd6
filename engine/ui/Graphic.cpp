/*
 * Keeps a graphic's mesh between draws and rebuilds it when it is dirty, its rectangle differs or
 * the derived class calls it outdated.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::setColor(Color color) {
    if (color != color_) {
        color_ = color;
        setVerticesDirty();
    }
}

bool Graphic::isRaycastLocationValid(Vec2 screenPoint) const {
    (void)screenPoint;
    return true;
}

const UiMesh& Graphic::mesh(float canvasScale) {
    const RectTransform* area = rectTransform();
    return mesh(area ? area->rect() : UiRect{}, canvasScale);
}

const UiMesh& Graphic::mesh(const UiRect& area, float canvasScale) {
    if (dirty_ || area != builtRect_ || meshOutdated(canvasScale)) {
        dirty_ = false;
        // Stored before populateMesh runs, because that reads both values back through buildRect
        // and buildCanvasScale.
        builtRect_ = area;
        builtScale_ = canvasScale;
        mesh_.clear();
        populateMesh(mesh_);
    }
    return mesh_;
}

void Graphic::populateMesh(UiMesh& mesh) {
    const UiRect area = buildRect();
    mesh.addQuad(area.min, area.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, color());
}

}  // namespace engine
