#pragma once

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// Something the interface draws over its object's RectTransform: a mesh in
// the rectangle's local space, tinted and optionally textured. The mesh is
// kept between frames and rebuilt only when the graphic is marked dirty or
// its rectangle changed size. A graphic that takes touches is a target of
// pointer events; its touch filter can let a touch through to what lies
// below.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color);
    // Whether the graphic takes touches (it is hit by pointer events).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool takesTouches) { raycastTarget_ = takesTouches; }

    // The touch filter, asked for every touch on the graphic's rectangle:
    // false lets the touch pass to what lies below.
    virtual bool isRaycastLocationValid(Vec2 screenPoint) const;

    // The rectangle the graphic covers; none when the object lacks one.
    RectTransform* rectTransform() const { return getComponent<RectTransform>(); }

    // Asks for the mesh to be built anew before it is next drawn.
    void setVerticesDirty() { dirty_ = true; }
    // The mesh, rebuilt first if anything it depends on changed.
    // `canvasScale` is the canvas's screen pixels per unit.
    const UiMesh& mesh(float canvasScale = 1.0f);
    // The same for a rectangle the caller already knows.
    const UiMesh& mesh(const UiRect& area, float canvasScale);
    // The bitmap the mesh's texture coordinates refer to; none draws the
    // vertex colour alone.
    virtual const Bitmap* bitmap() const { return nullptr; }

protected:
    // Fills `mesh` (already empty) with the graphic's triangles in local
    // space. The standard mesh is one quad over the rectangle in the colour.
    virtual void populateMesh(UiMesh& mesh);
    // Something only the derived graphic knows changed since the last build.
    virtual bool meshOutdated(float canvasScale) const {
        (void)canvasScale;
        return false;
    }
    // The rectangle and canvas scale as of this build (zero size without a
    // RectTransform).
    UiRect buildRect() const { return builtRect_; }
    float buildCanvasScale() const { return builtScale_; }

private:
    Color color_{1.0f};
    bool raycastTarget_ = true;
    bool dirty_ = true;
    UiRect builtRect_;
    float builtScale_ = 1.0f;
    UiMesh mesh_;
};

}  // namespace engine
