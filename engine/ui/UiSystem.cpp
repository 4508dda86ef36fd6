/*
 * Each layout pass sorts the canvases and walks their object trees depth first, leaving a flat
 * back-to-front list of graphics with their rectangles. Painting turns that list into vertices,
 * indices and draw commands. The pointer paths lay out first and then hand each input to the
 * router. Hit testing walks the same trees in the opposite order, so the first graphic that
 * accepts a point is the one drawn last; it sorts the canvases but does not lay them out.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The router is the last member declared, so the canvas and draw lists already exist when it
// receives this object.
UiSystem::UiSystem(Input& input) : input_(input), router_(*this) {}

void UiSystem::addCanvas(Canvas& canvas) {
    // A canvas listed twice would have its whole tree laid out and drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::sortCanvases() {
    // Insertion sort: stable, in place, and there are only a few canvases.
    for (size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* moving = canvases_[i];
        size_t j = i;
        // Strictly greater, so canvases of equal order keep their places: orders 1, 0, 1 become 0,
        // 1, 1 with the two ones still in the order they had.
        while (j > 0 && canvases_[j - 1]->sortOrder() > moving->sortOrder()) {
            canvases_[j] = canvases_[j - 1];
            --j;
        }
        canvases_[j] = moving;
    }
}

void UiSystem::layOut() {
    sortCanvases();
    drawOrder_.clear();
    for (Canvas* canvas : canvases_) {
        layOutTree(canvas->transform(), {}, canvas->scaleFactor());
    }
}

void UiSystem::layOutTree(Transform& node, const UiRect& parentArea, float canvasScale) {
    const GameObject& object = node.gameObject();
    // An inactive object ends the walk here, so its children are neither laid out nor drawn.
    if (!object.activeInHierarchy()) {
        return;
    }
    // One pass over the components finds the rectangle and the graphics;
    // the graphics get the rectangle once it is known.
    const RectTransform* rect = nullptr;
    // Marks where this object's own entries start. With five entries listed and two graphics here,
    // entries 5 and 6 get the rectangle below; children append only after that.
    const size_t firstDrawn = drawOrder_.size();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            if (graphic->isActiveAndEnabled()) {
                drawOrder_.push_back({graphic, {}, canvasScale});
            }
        } else if (!rect) {
            rect = dynamic_cast<const RectTransform*>(&component);
        }
    }
    // Without a RectTransform the object's graphics and children get a default rectangle, not the
    // parent's area.
    const UiRect area = rect ? rect->layOutWithin(parentArea) : UiRect{};
    for (size_t i = firstDrawn; i < drawOrder_.size(); ++i) {
        drawOrder_[i].area = area;
    }
    for (Transform* child : node.children()) {
        layOutTree(*child, area, canvasScale);
    }
}

void UiSystem::beginFrame() {
    const std::vector<PointerInput>& inputs = input_.pointerInputs();
    if (inputs.empty()) {
        return;
    }
    // One layout serves all of the frame's inputs; the loop does not lay out again between them.
    layOut();
    for (const PointerInput& input : inputs) {
        router_.route(input);
    }
}

void UiSystem::routeNow(const PointerInput& input) {
    layOut();
    router_.route(input);
}

Graphic* UiSystem::raycast(Vec2 screenPoint) {
    sortCanvases();
    // Counts down from the canvas drawn last. The test comes before the decrement, so an empty
    // list ends at once without the unsigned index wrapping.
    for (size_t i = canvases_.size(); i-- > 0;) {
        if (Graphic* hit = raycastTree(canvases_[i]->transform(), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

Graphic* UiSystem::raycastTree(Transform& node, Vec2 screenPoint) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    // Back to front: later children, then the object's own later graphics.
    const std::vector<Transform*>& children = node.children();
    for (size_t i = children.size(); i-- > 0;) {
        if (Graphic* hit = raycastTree(*children[i], screenPoint)) {
            return hit;
        }
    }
    for (size_t i = object.componentCount(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(&object.component(i));
        // A skipped graphic does not block the point, which goes on to whatever lies beneath it.
        if (!graphic || !graphic->raycastTarget() || !graphic->isActiveAndEnabled()) {
            continue;
        }
        const RectTransform* rect = graphic->rectTransform();
        if (rect && rect->containsScreenPoint(screenPoint) &&
            graphic->isRaycastLocationValid(screenPoint)) {
            return graphic;
        }
    }
    return nullptr;
}

void UiSystem::paint(Vec2 screenSize, UiDrawList& out) {
    (void)screenSize;
    out.clear();
    // beginFrame lays out only when there is input, so painting cannot rely on its result.
    layOut();
    // Meshes first, all of them, so that glyphs added to the font atlas by
    // one label are in place before any label's texture coordinates are
    // written out.
    for (const Drawn& drawn : drawOrder_) {
        drawn.graphic->mesh(drawn.area, drawn.canvasScale);
    }
    for (const Drawn& drawn : drawOrder_) {
        emit(drawn, out);
    }
}

void UiSystem::emit(const Drawn& drawn, UiDrawList& out) {
    Graphic& graphic = *drawn.graphic;
    const UiMesh& mesh = graphic.mesh(drawn.area, drawn.canvasScale);
    if (mesh.indices.empty()) {
        return;
    }
    const glm::mat4& toScreen = graphic.transform().localToWorldMatrix();
    // Mesh indices count from the mesh's own first vertex. Taken before the vertices are appended,
    // this offset turns index 2 into 10 when eight are already there.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (const UiVertex& vertex : mesh.vertices) {
        const glm::vec4 screen = toScreen * glm::vec4(vertex.position, 0.0f, 1.0f);
        out.vertices.push_back({{screen.x, screen.y}, vertex.uv, vertex.color});
    }
    const auto firstIndex = static_cast<uint32_t>(out.indices.size());
    for (const uint32_t index : mesh.indices) {
        out.indices.push_back(base + index);
    }
    const Bitmap* bitmap = graphic.bitmap();
    const auto count = static_cast<uint32_t>(mesh.indices.size());
    // Only the last command can grow: its index range ends where the new one starts, and joining
    // an earlier one would break the drawing order. Two neighbouring quads with one bitmap become
    // a single command of 12 indices.
    if (!out.commands.empty() && out.commands.back().bitmap == bitmap) {
        out.commands.back().indexCount += count;
    } else {
        out.commands.push_back({bitmap, firstIndex, count});
    }
}

}  // namespace engine
