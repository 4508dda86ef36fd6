#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Screen;
class UiSystem;

// The root of an interface tree, drawn over the whole screen (a screen
// overlay). Its object must be a top-level object with a RectTransform. The
// layout is made for a reference resolution and scaled to the screen by one
// factor: the width ratio, the height ratio, or a blend of the two. The blend
// is taken in log space, so a window twice as wide and equally high is
// treated like one half as wide and equally high, only the other way round.
// With the default half-way blend a layout keeps its proportions on any
// aspect, and elements anchored to the sides stay at the sides.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};

    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution);
    // 0 scales by width alone, 1 by height alone.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float match);
    // Canvases with a higher order are drawn later, on top, and get touches
    // first; equal orders keep the order in which they were enabled.
    int32_t sortOrder() const { return sortOrder_; }
    void setSortOrder(int32_t order) { sortOrder_ = order; }

    // The screen in pixels, as the engine knows it.
    Vec2 screenSize() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's own rectangle in canvas units: the screen divided by the
    // scale factor.
    Vec2 size() const { return screenSize() / scaleFactor(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 referenceResolution_ = kReferenceResolution;
    float matchWidthOrHeight_ = 0.5f;
    int32_t sortOrder_ = 0;
    mutable const Screen* screen_ = nullptr;
    // The interface this canvas is part of, from onEnable on.
    UiSystem* ui_ = nullptr;
};

}  // namespace engine
