/*
 * Lets a game pad work the screen by turning its buttons into pointer presses sent through the UI
 * system. Each update ends the presses of lifted buttons, finds the controls that can take the
 * focus, moves the focus, and then presses what the buttons ask for. Bindings press a fixed
 * control for as long as the button is held, while A clicks whatever has the focus. The focus
 * shows only after the pad has been used and while a focus root with reachable controls is up.
 */
#include "scenes/PadControls.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Widgets.h"

namespace scenes {
namespace {

using engine::PadButton;
using engine::Vec2;
using Phase = engine::PointerInput::Phase;

// The pad's presses are pointers of their own, one a button, clear of the
// mouse's and the fingers' ids.
constexpr int32_t kFirstPadPointer = -100;
constexpr engine::Color kHighlight{1.0f, 0.85f, 0.2f, 0.35f};
// Moving the focus, a control off to the side counts as this much farther.
constexpr float kSidewaysCost = 2.0f;

// Ids count downwards, so a button of value 3 gets -103. Each button's Down is matched with its
// own Up even while others are held.
int32_t pointerOf(PadButton button) {
    return kFirstPadPointer - static_cast<int32_t>(button);
}

bool shows(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

std::optional<Vec2> centreOf(const engine::GameObject& control) {
    const auto* rect = control.getComponent<engine::RectTransform>();
    if (!rect) {
        return std::nullopt;
    }
    return rect->worldRect().center();
}

// Whether something on the object answers a click now.
bool clickable(const engine::GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        engine::Component& component = object.component(i);
        const auto* handler = dynamic_cast<const engine::PointerHandler*>(&component);
        if (handler && (handler->handledPointerEvents() & engine::kPointerClick) &&
            component.isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Walks the tree depth first and skips everything under an inactive object. The children of a
// clickable object are searched too, so nested controls are all collected.
void collectClickable(engine::Transform& node, std::vector<engine::GameObject*>& out) {
    if (!node.gameObject().activeInHierarchy()) {
        return;
    }
    if (clickable(node.gameObject())) {
        out.push_back(&node.gameObject());
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        collectClickable(node.child(i), out);
    }
}

// The buttons that are the focus's own while it is up.
bool walksFocus(PadButton button) {
    return button == PadButton::A || button == PadButton::DpadUp || button == PadButton::DpadDown ||
           button == PadButton::DpadLeft || button == PadButton::DpadRight;
}

Vec2 directionOf(PadButton button) {
    switch (button) {
        case PadButton::DpadUp:
            return {0.0f, 1.0f};
        case PadButton::DpadDown:
            return {0.0f, -1.0f};
        case PadButton::DpadLeft:
            return {-1.0f, 0.0f};
        default:
            return {1.0f, 0.0f};
    }
}

}  // namespace

// A focus that was hidden or has gone reads as null. Null is never among the controls, so update()
// then falls back to the first one.
engine::GameObject* PadControls::focused() const {
    return shows(focus_) ? focus_.get() : nullptr;
}

void PadControls::update() {
    const engine::Input& input = service<engine::Input>();
    // Lifted buttons are released before new presses are made. A press made in this update
    // therefore lasts at least until the next one, even if the button is already up again.
    releaseLifted();
    for (size_t i = 0; i < static_cast<size_t>(PadButton::Count); ++i) {
        // Once set, the flag is not cleared here, so one press of any pad button is enough.
        padUsed_ = padUsed_ || input.padButtonWentDown(static_cast<PadButton>(i));
    }
    // Without a pad in use there is no focus to show: touch and mouse
    // players see the screen as it always was.
    const std::vector<engine::GameObject*> controls =
        padUsed_ ? reachableControls() : std::vector<engine::GameObject*>();
    const bool focusing = !controls.empty();
    if (focusing && std::find(controls.begin(), controls.end(), focused()) == controls.end()) {
        // A popup that opens has its first control ready for A.
        focus_ = *controls.front();
    }
    if (!focusing) {
        focus_ = nullptr;
    }
    for (const PadButton button :
         {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight}) {
        if (focusing && input.padButtonWentDown(button)) {
            moveFocus(directionOf(button), controls);
        }
    }
    for (const Binding& binding : bindings) {
        // While there is a focus, bindings on A and the d-pad are passed over, so one press does
        // not act twice. Without a focus they work like the others.
        if (!(focusing && walksFocus(binding.button)) && input.padButtonWentDown(binding.button)) {
            pressFirstShowing(binding);
        }
    }
    // This comes after the moves, so a d-pad press and A in the same update click the newly
    // focused control. Down and Up go out together, so nothing is left in held_.
    if (focusing && input.padButtonWentDown(PadButton::A)) {
        if (const std::optional<Vec2> point = centreOf(*focus_)) {
            auto& ui = service<engine::UiSystem>();
            const int32_t id = pointerOf(PadButton::A);
            ui.routeNow({.pointerId = id, .phase = Phase::Down, .position = *point});
            ui.routeNow({.pointerId = id, .phase = Phase::Up, .position = *point});
        }
    }
    placeHighlight();
}

void PadControls::pressFirstShowing(const Binding& binding) {
    // The order of the binding's controls is their priority: only the first one showing is
    // pressed.
    const auto found = std::find_if(binding.controls.begin(), binding.controls.end(), shows);
    if (found == binding.controls.end()) {
        return;
    }
    const std::optional<Vec2> point = centreOf(**found);
    if (!point) {
        return;
    }
    service<engine::UiSystem>().routeNow(
        {.pointerId = pointerOf(binding.button), .phase = Phase::Down, .position = *point});
    // The point is kept so that the Up lands where the Down did, even if the control has moved or
    // vanished by then.
    held_.push_back({binding.button, *point});
}

void PadControls::releaseLifted() {
    const engine::Input& input = service<engine::Input>();
    auto& ui = service<engine::UiSystem>();
    // The test also does the work: it sends the Up for a lifted button and then has the entry
    // dropped, so each press ends once.
    std::erase_if(held_, [&](const Held& held) {
        if (input.isPadButtonDown(held.button)) {
            return false;
        }
        ui.routeNow(
            {.pointerId = pointerOf(held.button), .phase = Phase::Up, .position = held.point});
        return true;
    });
}

std::vector<engine::GameObject*> PadControls::reachableControls() const {
    std::vector<engine::GameObject*> controls;
    // Only the first root showing counts, even if nothing in it can be reached. A popup's root
    // must come before that of the screen it covers.
    const auto root = std::find_if(focusRoots.begin(), focusRoots.end(), shows);
    if (root == focusRoots.end()) {
        return controls;
    }
    collectClickable((*root)->transform(), controls);
    auto& ui = service<engine::UiSystem>();
    // Only what a finger at its centre would press: a control under the
    // tutorial's mask or behind another panel cannot take the focus.
    std::erase_if(controls, [&ui](engine::GameObject* control) {
        const std::optional<Vec2> point = centreOf(*control);
        const engine::Graphic* hit = point ? ui.raycast(*point) : nullptr;
        // A hit on a child, such as a button's label, counts as the control. Controls without a
        // rectangle are dropped here too, which is why centreOf() can be dereferenced below and in
        // moveFocus().
        return !hit ||
               !(&hit->gameObject() == control || hit->transform().isChildOf(control->transform()));
    });
    // Reading order, so the first control is the one at the upper left.
    std::stable_sort(controls.begin(), controls.end(), [](auto* a, auto* b) {
        const Vec2 pa = *centreOf(*a);
        const Vec2 pb = *centreOf(*b);
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return controls;
}

// Picks the cheapest control ahead. Going up from (0, 0), one at (30, 100) costs 100 + 2 * 30 =
// 160 and loses to one straight above at 150. The 0.5 threshold rules out the focused control
// itself and those level with it. With nothing ahead the focus stays, without wrapping round.
void PadControls::moveFocus(Vec2 direction, const std::vector<engine::GameObject*>& controls) {
    const Vec2 from = *centreOf(*focus_);
    engine::GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (engine::GameObject* control : controls) {
        const Vec2 offset = *centreOf(*control) - from;
        const float ahead = glm::dot(offset, direction);
        if (ahead <= 0.5f) {
            continue;
        }
        const float sideways = glm::length(offset - ahead * direction);
        const float cost = ahead + kSidewaysCost * sideways;
        if (cost < bestCost) {
            bestCost = cost;
            best = control;
        }
    }
    if (best) {
        focus_ = *best;
    }
}

void PadControls::placeHighlight() {
    engine::RectTransform* frame = highlight.get();
    if (!frame) {
        return;
    }
    const engine::GameObject* control = focused();
    const auto* rect = control ? control->getComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* parent = frame->parentRect();
    Vec2 low(0.0f);
    Vec2 high(0.0f);
    // The corners are used only if both conversions succeed; otherwise the frame is hidden.
    // Corners (-230, 0) and (230, 120) give a position of (0, 60) and a size of 460 by 120.
    const bool placed = rect && parent &&
                        parent->screenPointToLocalPoint(rect->worldRect().min, low) &&
                        parent->screenPointToLocalPoint(rect->worldRect().max(), high);
    frame->gameObject().setActive(placed);
    if (placed) {
        frame->setAnchoredPosition((low + high) * 0.5f);
        frame->setSizeDelta(high - low);
    }
}

engine::RectTransform& padHighlight(engine::World& world, engine::RectTransform& canvas) {
    engine::RectTransform& rect = element(world, "PadFocus", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The frame lies over the focused control, so it must not catch raycasts: reachableControls()
    // would hit it instead of the control and drop that control.
    coloured(rect, kHighlight).setRaycastTarget(false);
    rect.gameObject().setActive(false);
    return rect;
}

}  // namespace scenes
