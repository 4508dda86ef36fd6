/*
 * Lets a game pad work the interface by turning its buttons into pointer events at the centre of a
 * control. Each update first ends the presses whose buttons were lifted, then gathers the controls
 * the focus may reach and moves the focus among them. Bound buttons and A are handled after that,
 * and the highlight is placed last, over the final focus. The gathered list holds only controls
 * with a RectTransform, which the sorting and the focus moves rely on.
 */
#include "engine/ui/PadControls.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PadFocusTarget.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using Phase = PointerInput::Phase;

// The pad's presses are pointers of their own, one a button, clear of the
// mouse's and the fingers' ids.
constexpr int32_t kFirstPadPointer = -100;
// Moving the focus, a control off to the side counts as this much farther.
constexpr float kSidewaysCost = 2.0f;

// Ids count down from the first one: a button of value 3 gets -103. The press and the release of a
// button thus share an id, and two buttons held together stay apart.
int32_t pointerOf(PadButton button) {
    return kFirstPadPointer - static_cast<int32_t>(button);
}

bool shows(const Handle<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// Nothing when the object has no RectTransform. The result serves as a screen point for raycasts
// and pointer events.
std::optional<Vec2> centreOf(const GameObject& control) {
    const auto* rect = control.getComponent<RectTransform>();
    if (!rect) {
        return std::nullopt;
    }
    return rect->worldRect().center();
}

// The first enabled component of `T` on the object, found through its
// interface.
template <class T>
T* enabledOf(const GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        // A disabled match is passed over and the search goes on.
        if (auto* found = dynamic_cast<T*>(&component); found && component.isActiveAndEnabled()) {
            return found;
        }
    }
    return nullptr;
}

// Whether something on the object answers a click now.
bool clickable(const GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        const auto* handler = dynamic_cast<const PointerHandler*>(&component);
        if (handler && (handler->handledPointerEvents() & kPointerClick) &&
            component.isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// An enabled PadFocusTarget decides alone, even against a click handler on the same object.
bool focusable(const GameObject& object) {
    const PadFocusTarget* target = enabledOf<PadFocusTarget>(object);
    return target ? target->padFocusable() : clickable(object);
}

// The showing focusable controls under `node`, those outside any showing
// scope left out.
void collectInScopes(Transform& node, bool inScope, std::vector<GameObject*>& out,
                     bool& holdsThePad) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    // inScope is passed by value, so a scope reaches its own object and those below it but not its
    // siblings. holdsThePad is shared by the whole walk: one showing scope that asks for the pad
    // is enough.
    if (const FocusScope* scope = enabledOf<FocusScope>(object)) {
        inScope = true;
        holdsThePad = holdsThePad || scope->holdsThePad;
    }
    if (inScope && focusable(object)) {
        out.push_back(&object);
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        collectInScopes(node.child(i), inScope, out, holdsThePad);
    }
}

// The buttons that are the focus's own while it is up.
bool walksFocus(PadButton button) {
    return button == PadButton::A || button == PadButton::DpadUp || button == PadButton::DpadDown ||
           button == PadButton::DpadLeft || button == PadButton::DpadRight;
}

// Up is positive y. The default stands for DpadRight, so only the four pad directions may be
// passed.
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

// A focused control that was hidden or is gone reads as none, though focus_ may still refer to it.
GameObject* PadControls::focused() const {
    return shows(focus_) ? focus_.get() : nullptr;
}

void PadControls::update() {
    const Input& input = service<Input>();
    // Releases go first, so an old press ends before the same pointer id can go down again below.
    releaseLifted();
    for (size_t i = 0; i < static_cast<size_t>(PadButton::Count); ++i) {
        padUsed_ = padUsed_ || input.padButtonWentDown(static_cast<PadButton>(i));
    }
    // Without a pad in use there is no focus to show: touch and mouse
    // players see the screen as it always was.
    const Reach reach = padUsed_ ? reachableControls() : Reach{};
    const std::vector<GameObject*>& controls = reach.controls;
    const bool focusing = !controls.empty();
    // A hidden focus reads as null, which is never in the list, so it falls back to the first
    // control just like one that is covered.
    if (focusing && std::find(controls.begin(), controls.end(), focused()) == controls.end()) {
        // A popup that opens has its first control ready for A.
        focus(*controls.front());
    }
    if (!focusing) {
        focus_ = nullptr;
    }
    for (const PadButton button :
         {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight}) {
        if (!focusing || !input.padButtonWentDown(button)) {
            continue;
        }
        PadFocusTarget* target = focused() ? enabledOf<PadFocusTarget>(*focused()) : nullptr;
        // The focused control gets the step first; the focus moves only when it does not use the
        // step itself.
        if (!target || !target->padStep(directionOf(button))) {
            moveFocus(directionOf(button), controls);
        }
    }
    for (const Binding& binding : bindings) {
        // A scope that holds the pad blocks every binding, even when no control can take the
        // focus. Otherwise only A and the directions are withheld, and only while there is a
        // focus.
        const bool taken = reach.holdsThePad || (focusing && walksFocus(binding.button));
        if (!taken && input.padButtonWentDown(binding.button)) {
            pressFirstShowing(binding);
        }
    }
    if (focusing && input.padButtonWentDown(PadButton::A)) {
        pressFocused();
    }
    placeHighlight();
}

void PadControls::pressFirstShowing(const Binding& binding) {
    // The order of the binding's controls is their priority. Only the first showing one is tried:
    // if it has no rectangle, nothing is pressed.
    const auto found = std::find_if(binding.controls.begin(), binding.controls.end(), shows);
    if (found == binding.controls.end()) {
        return;
    }
    const std::optional<Vec2> point = centreOf(**found);
    if (!point) {
        return;
    }
    service<UiSystem>().routeNow(
        {.pointerId = pointerOf(binding.button), .phase = Phase::Down, .position = *point});
    // Keeps the point so that the release lands where the press did, even if the control has moved
    // or been hidden since.
    held_.push_back({binding.button, *point});
}

void PadControls::releaseLifted() {
    const Input& input = service<Input>();
    auto& ui = service<UiSystem>();
    // The predicate also sends the release; an entry is dropped as soon as its release is sent, so
    // each press ends once.
    std::erase_if(held_, [&](const Held& held) {
        if (input.isPadButtonDown(held.button)) {
            return false;
        }
        ui.routeNow(
            {.pointerId = pointerOf(held.button), .phase = Phase::Up, .position = held.point});
        return true;
    });
}

PadControls::Reach PadControls::reachableControls() const {
    Reach reach;
    // The walk starts outside any scope, so without an enabled FocusScope in this subtree the list
    // stays empty.
    collectInScopes(transform(), false, reach.controls, reach.holdsThePad);
    auto& ui = service<UiSystem>();
    // Only what a finger at its centre would press: a control under the
    // tutorial's mask or behind another panel cannot take the focus.
    std::erase_if(reach.controls, [&ui](GameObject* control) {
        const std::optional<Vec2> point = centreOf(*control);
        const Graphic* hit = point ? ui.raycast(*point) : nullptr;
        // A hit on a descendant counts as well, such as a label lying over its button.
        return !hit ||
               !(&hit->gameObject() == control || hit->transform().isChildOf(control->transform()));
    });
    // Reading order, so the first control is the one at the upper left.
    std::stable_sort(reach.controls.begin(), reach.controls.end(), [](auto* a, auto* b) {
        const Vec2 pa = *centreOf(*a);
        const Vec2 pb = *centreOf(*b);
        // Higher centres come first, then those further left: (100, 500), (300, 500), (50, 400) is
        // in order.
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return reach;
}

void PadControls::focus(GameObject& control) {
    if (focused() == &control) {
        return;
    }
    // Set before the callback, so focused() already gives the new control inside padFocused().
    focus_ = control;
    if (PadFocusTarget* target = enabledOf<PadFocusTarget>(control)) {
        target->padFocused();
    }
}

void PadControls::moveFocus(Vec2 direction, const std::vector<GameObject*>& controls) {
    const GameObject* from = focused();
    if (!from) {
        return;
    }
    const Vec2 start = *centreOf(*from);
    GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (GameObject* control : controls) {
        const Vec2 offset = *centreOf(*control) - start;
        const float ahead = glm::dot(offset, direction);
        // Drops the focused control itself, at distance 0, and whatever lies level with it or
        // behind.
        if (ahead <= 0.5f) {
            continue;
        }
        // What is left of the offset without its part along the direction. Moving right, an offset
        // of (100, 50) is 100 ahead and 50 sideways and costs 200, so a control straight ahead at
        // 180 wins.
        const float sideways = glm::length(offset - ahead * direction);
        const float cost = ahead + kSidewaysCost * sideways;
        // On equal cost the control earlier in reading order stays chosen.
        if (cost < bestCost) {
            bestCost = cost;
            best = control;
        }
    }
    // With nothing ahead the focus stays where it is; it does not wrap round.
    if (best) {
        focus(*best);
    }
}

void PadControls::pressFocused() {
    GameObject* control = focused();
    if (!control) {
        return;
    }
    // The control may use up the press itself, and then no pointer events are sent.
    if (PadFocusTarget* target = enabledOf<PadFocusTarget>(*control);
        target && target->padPress()) {
        return;
    }
    if (const std::optional<Vec2> point = centreOf(*control)) {
        auto& ui = service<UiSystem>();
        // Press and release are sent together, so holding A does not hold the control, and held_
        // needs no entry.
        const int32_t id = pointerOf(PadButton::A);
        ui.routeNow({.pointerId = id, .phase = Phase::Down, .position = *point});
        ui.routeNow({.pointerId = id, .phase = Phase::Up, .position = *point});
    }
}

void PadControls::placeHighlight() {
    RectTransform* frame = highlight.get();
    if (!frame) {
        return;
    }
    const GameObject* control = focused();
    const auto* rect = control ? control->getComponent<RectTransform>() : nullptr;
    // The frame is hidden when there is no focus, when the control has no rectangle, or when
    // coverScreenRect reports false.
    const bool placed = rect && frame->coverScreenRect(rect->worldRect());
    frame->gameObject().setActive(placed);
}

}  // namespace engine
