/*
 * Binds a pointer that goes down to the objects that take its events, and delivers those events
 * until it goes up. route sorts the raw input by phase: press raycasts and stores one handler for
 * each kind of event, move sends the drag and watches for the pointer leaving, and release sends
 * up and perhaps a click. Presses are looked up by pointer id, so a repeated down first ends the
 * earlier press. Handlers run directly inside these calls, not from a queue.
 */
#include "engine/ui/PointerRouter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/detail/ComponentHooks.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Enough for every finger a touch screen reports.
constexpr size_t kTypicalPointers = 10;

}  // namespace

PointerRouter::PointerRouter(UiSystem& ui) : ui_(ui) {
    presses_.reserve(kTypicalPointers);
}

void PointerRouter::route(const PointerInput& input) {
    switch (input.phase) {
        case PointerInput::Phase::Down:
            press(input.pointerId, input.position);
            break;
        case PointerInput::Phase::Move:
            if (Press* held = find(input.pointerId)) {
                move(*held, input.position);
            }
            break;
        case PointerInput::Phase::Up:
            for (size_t i = 0; i < presses_.size(); ++i) {
                if (presses_[i].pointerId == input.pointerId) {
                    release(i, input.position);
                    break;
                }
            }
            break;
    }
}

void PointerRouter::press(int32_t pointerId, Vec2 position) {
    if (Press* stale = find(pointerId)) {
        // The platform lost an up; end the old press where it last was.
        Log::warning("Pointer " + std::to_string(pointerId) + " went down twice without going up");
        release(static_cast<size_t>(stale - presses_.data()), stale->lastPosition);
    }
    // Looked up after the old press has ended, since its up and click handlers may have changed
    // what lies here.
    Graphic* hitGraphic = ui_.raycast(position);
    GameObject* hit = hitGraphic ? &hitGraphic->gameObject() : nullptr;
    Press& entry = presses_.emplace_back();
    entry.pointerId = pointerId;
    entry.pressPosition = position;
    entry.lastPosition = position;
    // Each kind is resolved on its own, so one press can serve several objects: with a button
    // inside a draggable list, the click may go to the button and the drag to the list.
    entry.down = handlerFrom(hit, kPointerDown);
    entry.drag = handlerFrom(hit, kPointerDrag);
    entry.up = handlerFrom(hit, kPointerUp);
    entry.leave = handlerFrom(hit, kPointerLeave);
    entry.click = handlerFrom(hit, kPointerClick);
    // The leave handler was found from the hit object upwards, so the pointer starts out over it.
    entry.over = true;
    // Sent last, once the entry is complete. The handler may add or remove presses, after which
    // the reference to the entry may no longer hold.
    send(entry.down.get(), kPointerDown, {pointerId, position, Vec2(0.0f), position});
}

void PointerRouter::move(Press& held, Vec2 position) {
    const PointerEvent event{held.pointerId, position, position - held.lastPosition,
                             held.pressPosition};
    // Moved on only after the event has taken its delta from the old position, so each drag
    // reports the distance since the previous one.
    held.lastPosition = position;
    send(held.drag.get(), kPointerDrag, event);
    GameObject* leaveTarget = held.leave.get();
    if (!leaveTarget) {
        return;
    }
    const Graphic* under = ui_.raycast(position);
    // A child of the target counts as the target, so sliding from a button onto its own label is
    // not leaving.
    const bool over = under && (&under->gameObject() == leaveTarget ||
                                under->transform().isChildOf(leaveTarget->transform()));
    // Only the step from inside to outside sends a leave. Coming back sets the flag again, so a
    // second exit sends another one.
    if (held.over && !over) {
        send(leaveTarget, kPointerLeave, event);
    }
    held.over = over;
}

void PointerRouter::release(size_t index, Vec2 position) {
    // Taken out first: a handler may press or release pointers itself.
    const Press held = presses_[index];
    // The last press fills the gap. The order of the presses carries no meaning, because they are
    // found by id.
    presses_[index] = presses_.back();
    presses_.pop_back();
    const PointerEvent event{held.pointerId, position, position - held.lastPosition,
                             held.pressPosition};
    send(held.up.get(), kPointerUp, event);
    GameObject* clickTarget = held.click.get();
    // The raycast runs after the up event, so it sees whatever that handler changed. Comparing
    // handlers rather than graphics lets a finger go down on one child of a button and up on
    // another and still click.
    if (clickTarget && handlerAt(position, kPointerClick) == clickTarget) {
        send(clickTarget, kPointerClick, event);
    }
}

PointerRouter::Press* PointerRouter::find(int32_t pointerId) {
    for (Press& held : presses_) {
        if (held.pointerId == pointerId) {
            return &held;
        }
    }
    return nullptr;
}

GameObject* PointerRouter::handlerAt(Vec2 position, PointerEventKind kind) {
    Graphic* under = ui_.raycast(position);
    return handlerFrom(under ? &under->gameObject() : nullptr, kind);
}

GameObject* PointerRouter::handlerFrom(GameObject* hit, PointerEventKind kind) {
    for (Transform* node = hit ? &hit->transform() : nullptr; node; node = node->parent()) {
        if (handles(node->gameObject(), kind)) {
            return &node->gameObject();
        }
    }
    return nullptr;
}

bool PointerRouter::handles(const GameObject& object, PointerEventKind kind) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        const auto* handler = dynamic_cast<const PointerHandler*>(&component);
        // An object whose handlers are disabled does not count, so handlerFrom goes on to its
        // parent.
        if (handler && (handler->handledPointerEvents() & kind) && component.isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void PointerRouter::send(GameObject* target, PointerEventKind kind, const PointerEvent& event) {
    if (!target) {
        return;
    }
    // By index: a handler may add components to its own object.
    for (size_t i = 0; i < target->componentCount(); ++i) {
        Component& component = target->component(i);
        const auto* handler = dynamic_cast<const PointerHandler*>(&component);
        // Checked again on delivery, because a component may have been disabled since the press,
        // or by a handler earlier in this loop. Every component that passes gets the event, not
        // just the first.
        if (!handler || !(handler->handledPointerEvents() & kind) ||
            !component.isActiveAndEnabled()) {
            continue;
        }
        switch (kind) {
            case kPointerDown:
                (component.*ComponentHooks::onPointerDown)(event);
                break;
            case kPointerDrag:
                (component.*ComponentHooks::onPointerDrag)(event);
                break;
            case kPointerUp:
                (component.*ComponentHooks::onPointerUp)(event);
                break;
            case kPointerLeave:
                (component.*ComponentHooks::onPointerLeave)(event);
                break;
            case kPointerClick:
                (component.*ComponentHooks::onPointerClick)(event);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
