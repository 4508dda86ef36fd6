#include "game/hud/LayoutEditor.h"

#include <glm/geometric.hpp>

#include "game/hud/ControlLayout.h"

namespace game {
namespace {

// Fingers closer than this do not make a pinch that sizes anything.
constexpr float kSmallestPinch = 20.0f;
// Between the chosen control and its size buttons, in screen pixels.
constexpr float kSizeButtonsGap = 8.0f;
// The caption under a control, in reference units, which the size buttons
// leave readable when they go under it.
constexpr float kCaptionRoom = 48.0f;

}  // namespace

void LayoutEditor::Begin() {
    if (gameObject().activeSelf()) {
        return;
    }
    before_.clear();
    const ControlLayout* controls = layout.get();
    for (size_t set = 0; set < sets.size(); ++set) {
        engine::GameObject* top = sets[set].get();
        if (!top) {
            continue;
        }
        before_.push_back({sets[set], top->activeSelf()});
        if (controls && set < controls->sets.size()) {
            for (const auto& control : controls->sets[set]) {
                if (engine::RectTransform* rect = control.rect.get()) {
                    showUpTo(rect->gameObject(), *top);
                }
            }
        }
    }
    gameObject().setActive(true);
    ShowSet(0);
}

void LayoutEditor::ShowSet(int set) {
    set_ = set;
    chosen_ = -1;
    dragging_ = -1;
    for (size_t index = 0; index < sets.size(); ++index) {
        if (engine::GameObject* object = sets[index].get()) {
            object->setActive(static_cast<int>(index) == set);
        }
    }
}

void LayoutEditor::Grow(float step) {
    if (ControlLayout* controls = layout.get(); controls && chosen_ >= 0) {
        controls->Resize(set_, chosen_, controls->Scale(set_, chosen_) + step);
    }
}

void LayoutEditor::Reset() {
    if (ControlLayout* controls = layout.get()) {
        controls->Reset();
    }
}

void LayoutEditor::End() {
    for (auto each = before_.rbegin(); each != before_.rend(); ++each) {
        if (engine::GameObject* object = each->object.get()) {
            object->setActive(each->active);
        }
    }
    before_.clear();
    fingers_.clear();
    chosen_ = -1;
    dragging_ = -1;
    gameObject().setActive(false);
}

void LayoutEditor::lateUpdate() {
    engine::RectTransform* buttons = sizeButtons.get();
    const ControlLayout* controls = layout.get();
    if (!buttons) {
        return;
    }
    const bool chosen = controls && chosen_ >= 0;
    buttons->gameObject().setActive(chosen);
    if (!chosen) {
        return;
    }
    // Above the control, or under its caption when it is at the top of the screen.
    const engine::UiRect control = controls->ScreenRect(set_, chosen_);
    const engine::UiRect own = buttons->worldRect();
    const engine::RectTransform* parent = buttons->parentRect();
    const engine::UiRect screen = parent ? parent->worldRect() : engine::UiRect{};
    const float factor =
        parent && parent->rect().size.x > 0.0f ? screen.size.x / parent->rect().size.x : 1.0f;
    const float above = control.max().y + kSizeButtonsGap + own.size.y * 0.5f;
    const float below = control.min.y - kCaptionRoom * factor - kSizeButtonsGap - own.size.y * 0.5f;
    const bool room = above + own.size.y * 0.5f <= screen.max().y;
    const engine::Vec2 target{control.center().x, room ? above : below};
    buttons->setAnchoredPosition(buttons->anchoredPosition() + (target - own.center()) / factor);
}

void LayoutEditor::onPointerDown(const engine::PointerEvent& event) {
    fingers_[event.pointerId] = event.position;
    ControlLayout* controls = layout.get();
    if (!controls) {
        return;
    }
    if (fingers_.size() == 1) {
        const int under = controls->ControlAt(set_, event.position);
        if (under >= 0) {
            chosen_ = under;
            dragging_ = event.pointerId;
        }
        return;
    }
    // A second finger: the pinch takes over from the drag.
    dragging_ = -1;
    pinchStartSpan_ = pinchSpan();
    if (chosen_ >= 0) {
        pinchStartScale_ = controls->Scale(set_, chosen_);
    }
}

void LayoutEditor::onPointerDrag(const engine::PointerEvent& event) {
    fingers_[event.pointerId] = event.position;
    ControlLayout* controls = layout.get();
    if (!controls || chosen_ < 0) {
        return;
    }
    if (event.pointerId == dragging_) {
        controls->Drag(set_, chosen_, event.delta);
    } else if (fingers_.size() >= 2 && pinchStartSpan_ >= kSmallestPinch) {
        controls->Resize(set_, chosen_, pinchStartScale_ * pinchSpan() / pinchStartSpan_);
    }
}

void LayoutEditor::onPointerUp(const engine::PointerEvent& event) {
    fingers_.erase(event.pointerId);
    if (event.pointerId == dragging_) {
        dragging_ = -1;
    }
}

void LayoutEditor::showUpTo(engine::GameObject& object, const engine::GameObject& top) {
    for (engine::GameObject* each = &object; each && each != &top;) {
        before_.push_back({*each, each->activeSelf()});
        each->setActive(true);
        engine::Transform* parent = each->transform().parent();
        each = parent ? &parent->gameObject() : nullptr;
    }
}

float LayoutEditor::pinchSpan() const {
    if (fingers_.size() < 2) {
        return 0.0f;
    }
    auto first = fingers_.begin();
    return glm::distance(first->second, std::next(first)->second);
}

}  // namespace game
