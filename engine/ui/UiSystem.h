#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EngineSystem.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Graphic;
class Input;
class Transform;

// The interface: the enabled canvases, their layout, their drawing and the
// routing of pointers to their elements. Owned by the engine.
//
// Order inside a canvas: an object's graphics are drawn in component order,
// then its children in order, each above what came before; touches go to
// the topmost graphic that takes them.
class UiSystem : public EngineSystem, public UiPainter {
public:
    explicit UiSystem(Input& input);

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

    // The topmost graphic under a screen point that takes touches and
    // whose touch filter accepts the point; none if there is none.
    Graphic* raycast(Vec2 screenPoint);

    // Routes one pointer change at once on a fresh layout: for what stands
    // in for a finger during the frame, as a game pad's press on a control.
    void routeNow(const PointerInput& input);

    // Pointers currently down.
    size_t pressCount() const { return router_.pressCount(); }

    // Lays out every canvas for the current screen size.
    void layOut();

    // Pointers: routed once input has been read.
    void beginFrame() override;
    // Fills `out` with this frame's interface, canvases in sort order. The
    // layout follows the engine's screen size, which the app keeps equal to
    // the window's drawable size that arrives here.
    void paint(Vec2 screenSize, UiDrawList& out) override;

private:
    // The enabled canvases sorted by sort order, stable (no allocation).
    void sortCanvases();
    // A graphic to draw this frame, with its rectangle and canvas scale.
    struct Drawn {
        Graphic* graphic;
        UiRect area;
        float canvasScale;
    };

    // Lays out the tree under `node` and lists its graphics in draw order.
    void layOutTree(Transform& node, const UiRect& parentArea, float canvasScale);
    void emit(const Drawn& drawn, UiDrawList& out);
    Graphic* raycastTree(Transform& node, Vec2 screenPoint);

    Input& input_;
    std::vector<Canvas*> canvases_;
    // Refilled by every layout; its capacity stays.
    std::vector<Drawn> drawOrder_;
    PointerRouter router_;
};

}  // namespace engine
