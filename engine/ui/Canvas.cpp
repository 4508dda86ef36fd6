/*
 * Fits an interface tree to the screen with a single scale. awake links the canvas to its
 * RectTransform, which from then on takes its size from here, while onEnable and onDisable enter
 * and leave the UiSystem's canvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::setReferenceResolution(Vec2 resolution) {
    // The test is negated so that a NaN is refused too. A zero would end up as a divisor in
    // scaleFactor.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        Log::warning("Canvas: a reference resolution needs a positive width and height");
        return;
    }
    referenceResolution_ = resolution;
}

void Canvas::setMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
}

Vec2 Canvas::screenSize() const {
    // Looked up once: every layout of every rectangle asks.
    if (!screen_) {
        screen_ = &service<Screen>();
    }
    return screen_->size();
}

float Canvas::scaleFactor() const {
    const Vec2 screen = screenSize();
    // A minimised window has no size; keep the layout usable until it has.
    if (!(screen.x > 0.0f && screen.y > 0.0f)) {
        return 1.0f;
    }
    const float widthLog = std::log2(screen.x / referenceResolution_.x);
    const float heightLog = std::log2(screen.y / referenceResolution_.y);
    // On a 3840x1080 screen with a 1920x1080 reference the logs are 1 and 0, so a match of 0.5
    // gives exp2(0.5), about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * matchWidthOrHeight_);
}

void Canvas::awake() {
    RectTransform* rect = getComponent<RectTransform>();
    if (!rect) {
        Log::error("Canvas on \"" + gameObject().name() +
                   "\" has no RectTransform; it draws nothing");
        return;
    }
    rect->canvas_ = this;
}

void Canvas::onEnable() {
    ui_ = &service<UiSystem>();
    ui_->addCanvas(*this);
}

void Canvas::onDisable() {
    ui_->removeCanvas(*this);
}

}  // namespace engine
