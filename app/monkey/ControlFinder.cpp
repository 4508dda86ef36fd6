#include "app/monkey/ControlFinder.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/player/LookJoystick.h"

namespace app {
namespace {

// Where on a rectangle a touch is tried, as fractions of its size: the
// middle first, then around it, for controls partly covered or cut by a
// touch filter (the tutorial's mask leaves a hole over one control).
constexpr std::array<engine::Vec2, 5> kProbes{
    engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.25f, 0.25f}, engine::Vec2{0.75f, 0.25f},
    engine::Vec2{0.25f, 0.75f}, engine::Vec2{0.75f, 0.75f}};

bool handlesPointers(const engine::GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        const engine::Component& component = object.component(i);
        if (dynamic_cast<const engine::PointerHandler*>(&component) &&
            component.isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Controls that say they are not interactable ignore touches.
bool interactable(const engine::GameObject& object) {
    if (const auto* button = object.getComponent<engine::Button>()) {
        return button->interactable();
    }
    if (const auto* toggle = object.getComponent<engine::Toggle>()) {
        return toggle->interactable();
    }
    if (const auto* slider = object.getComponent<engine::Slider>()) {
        return slider->interactable();
    }
    return true;
}

ScreenControl::Kind kindOf(const engine::GameObject& object) {
    if (object.getComponent<engine::Slider>()) {
        return ScreenControl::Kind::Slide;
    }
    if (object.getComponent<engine::Joystick>() || object.getComponent<game::LookJoystick>()) {
        return ScreenControl::Kind::Stick;
    }
    return ScreenControl::Kind::Press;
}

// The part of `rect` on `screen`, or none when they do not overlap.
std::optional<engine::UiRect> clipped(const engine::UiRect& rect, const engine::UiRect& screen) {
    const engine::Vec2 low = glm::max(rect.min, screen.min);
    const engine::Vec2 high = glm::min(rect.max(), screen.max());
    if (high.x <= low.x || high.y <= low.y) {
        return std::nullopt;
    }
    return engine::UiRect{low, high - low};
}

}  // namespace

std::vector<ScreenControl> ControlFinder::find() {
    std::vector<ScreenControl> found;
    for (engine::GameObject* root : world_.roots()) {
        const auto* canvas = root->getComponent<engine::Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) {
            visit(*root, found);
        }
    }
    return found;
}

void ControlFinder::visit(engine::GameObject& object, std::vector<ScreenControl>& found) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (handlesPointers(object) && interactable(object)) {
        const ScreenControl::Kind kind = kindOf(object);
        if (addReachable(object, object, kind, found) && kind == ScreenControl::Kind::Stick) {
            addParts(object, found);
        }
    }
    const engine::Transform& transform = object.transform();
    for (size_t i = 0; i < transform.childCount(); ++i) {
        visit(transform.child(i).gameObject(), found);
    }
}

void ControlFinder::addParts(engine::GameObject& stick, std::vector<ScreenControl>& found) {
    // A pad's buttons are pictures it reads the touches of itself (the look
    // pad's fire and placement buttons): a finger aims at them on their own.
    const engine::Transform& transform = stick.transform();
    for (size_t i = 0; i < transform.childCount(); ++i) {
        engine::GameObject& part = transform.child(i).gameObject();
        const auto* picture = part.getComponent<engine::Graphic>();
        if (part.activeInHierarchy() && !handlesPointers(part) && picture &&
            picture->isActiveAndEnabled() && picture->raycastTarget()) {
            addReachable(part, stick, ScreenControl::Kind::Press, found);
        }
    }
}

bool ControlFinder::addReachable(engine::GameObject& target, const engine::GameObject& handler,
                                 ScreenControl::Kind kind, std::vector<ScreenControl>& found) {
    const auto* rect = target.getComponent<engine::RectTransform>();
    if (!rect) {
        return false;
    }
    const auto shown = clipped(rect->worldRect(), screen_);
    if (!shown) {
        return false;
    }
    for (const engine::Vec2 probe : kProbes) {
        const engine::Vec2 point = shown->min + shown->size * probe;
        if (reachableAt(handler, point)) {
            found.push_back({target, target.transform().root().gameObject(), pathOf(target), kind,
                             *shown, point});
            return true;
        }
    }
    return false;
}

bool ControlFinder::reachableAt(const engine::GameObject& control, engine::Vec2 point) {
    engine::Graphic* hit = ui_.raycast(point);
    // The touch goes to the nearest handler from the hit object upwards.
    for (const engine::Transform* node = hit ? &hit->transform() : nullptr; node;
         node = node->parent()) {
        if (handlesPointers(node->gameObject())) {
            return &node->gameObject() == &control;
        }
    }
    return false;
}

std::string ControlFinder::pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* node = object.transform().parent(); node; node = node->parent()) {
        path = node->gameObject().name() + "/" + path;
    }
    return path;
}

}  // namespace app
