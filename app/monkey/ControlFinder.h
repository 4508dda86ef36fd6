#pragma once

#include <string>
#include <vector>

#include "app/monkey/ScreenControl.h"

namespace engine {
class GameObject;
class UiSystem;
class World;
}  // namespace engine

namespace app {

// Finds the controls of the current screen that a finger can work: the
// objects with an enabled pointer handler under an enabled canvas, active,
// interactable, on the screen, and at some point of their rectangle the
// topmost thing a touch hits (a popup over them, or a mask that lets no
// touch through, hides them).
class ControlFinder {
public:
    ControlFinder(engine::World& world, engine::UiSystem& ui, engine::Vec2 screenSize)
        : world_(world), ui_(ui), screen_{engine::Vec2(0.0f), screenSize} {}

    // In the order of the object trees, so that a seed picks the same one.
    std::vector<ScreenControl> find();

    // The path of `object` from its top-level object, names joined by '/'.
    static std::string pathOf(const engine::GameObject& object);

private:
    void visit(engine::GameObject& object, std::vector<ScreenControl>& found);
    bool reachableAt(const engine::GameObject& control, engine::Vec2 point);

    engine::World& world_;
    engine::UiSystem& ui_;
    engine::UiRect screen_;
};

}  // namespace app
