/*
 * Lets a player rearrange one control set at a time by touch, stick or pad buttons, and leaves the
 * moving, sizing and storing to ControlLayout. Begin notes which objects were active before it
 * shows them, and End puts those states back. In between, set_ and chosen_ name the control that
 * input acts on, while fingers_ and dragging_ decide whether a touch drags or pinches. The pick
 * areas and size buttons are placed from the layout's rectangles, not from the input.
 */
#include "game/hud/LayoutEditor.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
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
// A d-pad step of a control taken up, and the left stick's speed pushed all
// the way, in screen pixels.
constexpr float kPadStep = 40.0f;
constexpr float kStickSpeed = 900.0f;

}  // namespace

void LayoutEditor::Begin() {
    // A second Begin while editing would record the states the editor itself has set, and End
    // would then restore those.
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
                    // A control hidden at this moment must be visible to be edited, and so must
                    // its parents below the set's top object. The top was recorded just above, and
                    // ShowSet switches it.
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
    // The choice is an index into one set, so it would name a different control in the next one.
    chosen_ = -1;
    takenUp_ = false;
    dragging_ = -1;
    for (size_t index = 0; index < sets.size(); ++index) {
        if (engine::GameObject* object = sets[index].get()) {
            object->setActive(static_cast<int>(index) == set);
        }
    }
}

void LayoutEditor::Grow(float step) {
    if (ControlLayout* controls = layout.get(); controls && chosen_ >= 0) {
        // The step is added to the present scale: 0.1 on 1.0 asks for 1.1. Resize keeps the result
        // within the permitted sizes, so no limit is needed here.
        controls->Resize(set_, chosen_, controls->Scale(set_, chosen_) + step);
    }
}

void LayoutEditor::Choose(int control) {
    chosen_ = control;
    takenUp_ = false;
}

void LayoutEditor::TakeUp(int control) {
    // Worked out before chosen_ changes. With control 1 chosen, TakeUp(3) only chooses 3, a second
    // TakeUp(3) takes it up, and a third puts it down.
    takenUp_ = control == chosen_ && !takenUp_;
    chosen_ = control;
}

bool LayoutEditor::Nudge(int control, engine::Vec2 direction) {
    ControlLayout* controls = layout.get();
    if (!controls || !takenUp_ || control != chosen_) {
        return false;
    }
    controls->Drag(set_, chosen_, direction * kPadStep);
    // True means the step was used, even if the screen's edge or another control kept the control
    // from moving.
    return true;
}

void LayoutEditor::Reset() {
    if (ControlLayout* controls = layout.get()) {
        controls->Reset();
    }
}

void LayoutEditor::End() {
    // Backwards, because a parent shared by two controls is recorded twice: first with its real
    // state, say inactive, then as active. The earliest record must be applied last to win.
    for (auto each = before_.rbegin(); each != before_.rend(); ++each) {
        if (engine::GameObject* object = each->object.get()) {
            object->setActive(each->active);
        }
    }
    before_.clear();
    fingers_.clear();
    chosen_ = -1;
    takenUp_ = false;
    dragging_ = -1;
    gameObject().setActive(false);
}

void LayoutEditor::update() {
    ControlLayout* controls = layout.get();
    if (!controls || chosen_ < 0) {
        return;
    }
    const engine::Input& input = service<engine::Input>();
    const engine::Vec2 stick{input.axis("Horizontal"), input.axis("Vertical")};
    if (stick != engine::Vec2(0.0f)) {
        // Unscaled time keeps the stick working when game time is slowed or stopped. Pushed fully
        // for a sixtieth of a second, it moves the control 15 pixels.
        const float seconds = service<engine::Clock>().unscaledDeltaTime();
        controls->Drag(set_, chosen_, stick * kStickSpeed * seconds);
    }
    if (input.padButtonWentDown(engine::PadButton::LeftShoulder)) {
        Grow(-kSizeStep);
    }
    if (input.padButtonWentDown(engine::PadButton::RightShoulder)) {
        Grow(kSizeStep);
    }
}

void LayoutEditor::lateUpdate() {
    // Both are worked out afresh from the layout, so a drag, a resize, a reset or a change of set
    // needs no notice to either.
    placePicks();
    placeSizeButtons();
}

void LayoutEditor::placePicks() const {
    const ControlLayout* controls = layout.get();
    for (size_t index = 0; index < picks.size(); ++index) {
        engine::RectTransform* pick = picks[index].get();
        if (!pick) {
            continue;
        }
        const engine::UiRect area =
            controls ? controls->ScreenRect(set_, static_cast<int>(index)) : engine::UiRect{};
        // Picks share their index with the set's controls. ScreenRect is empty past the last
        // control, so with five picks and three controls the last two are hidden.
        const bool covers = area.size.x > 0.0f && pick->coverScreenRect(area);
        pick->gameObject().setActive(covers);
    }
}

void LayoutEditor::placeSizeButtons() const {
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
    // Screen pixels per unit of the parent: 1920 pixels across 960 units give 2. The fallback of 1
    // keeps the division below away from zero.
    const float factor =
        parent && parent->rect().size.x > 0.0f ? screen.size.x / parent->rect().size.x : 1.0f;
    const float above = control.max().y + kSizeButtonsGap + own.size.y * 0.5f;
    const float below = control.min.y - kCaptionRoom * factor - kSizeButtonsGap - own.size.y * 0.5f;
    // On a screen 1080 high, buttons 60 high over a control whose top is at 1000 are centred at
    // 1038 and reach 1068, so they fit. With the top at 1040 they would reach 1108 and go below
    // instead.
    const bool room = above + own.size.y * 0.5f <= screen.max().y;
    const engine::Vec2 target{control.center().x, room ? above : below};
    // Moves by the remaining distance instead of setting a position, so the anchors and pivot of
    // the buttons do not matter.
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
        // A first finger on empty space keeps the earlier choice, so a pinch can begin beside a
        // small control and still size it.
        if (under >= 0) {
            chosen_ = under;
            dragging_ = event.pointerId;
        }
        return;
    }
    // A second finger: the pinch takes over from the drag.
    dragging_ = -1;
    // Span and scale are taken together, and again for each further finger, so that onPointerDrag
    // compares against a matching pair.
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
        // Measured against the start of the pinch, not the last event: fingers going from 100 to
        // 150 pixels apart turn scale 1.0 into 1.5, and bringing them back asks for 1.0 again. The
        // smallest pinch also rules out a division by zero.
        controls->Resize(set_, chosen_, pinchStartScale_ * pinchSpan() / pinchStartSpan_);
    }
}

void LayoutEditor::onPointerUp(const engine::PointerEvent& event) {
    // After a pinch, the finger left down neither drags nor sizes, since dragging_ was cleared and
    // one finger has no span.
    fingers_.erase(event.pointerId);
    if (event.pointerId == dragging_) {
        dragging_ = -1;
    }
}

void LayoutEditor::showUpTo(engine::GameObject& object, const engine::GameObject& top) {
    for (engine::GameObject* each = &object; each && each != &top;) {
        // The state is recorded before it is overwritten. The walk stops below `top`, or at the
        // root if `top` is not among the parents.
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
