/*
 * Builds the two halves of touch steering: an invisible pad on the right that turns the view, and
 * a move stick on the left. Buttons over the pad are made its children by `padButton`, which turns
 * screen positions into pad positions.
 */
#include "scenes/game/interface/LookPad.h"

#include "engine/scene/World.h"
#include "game/player/LookJoystick.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/PlayWidgets.h"

namespace scenes {
namespace {

// The pad covers the right half below the top row of buttons.
constexpr engine::Vec2 kPadCentre{480.0f, -60.0f};
// Around its centre the pad spans 0 to 960 across and -540 to 420 up, leaving the top 120 of the
// 1080 high screen free.
constexpr engine::Vec2 kPadSize{960.0f, 960.0f};
constexpr engine::Vec2 kStickCentre{-640.0f, -250.0f};
constexpr float kStickSize = 380.0f;
constexpr float kKnobSize = 150.0f;

}  // namespace

game::LookJoystick& lookPad(engine::World& world, std::string name, engine::RectTransform& parent) {
    engine::RectTransform& rect = element(world, std::move(name), parent, kPadCentre, kPadSize);
    // Invisible, but it takes the touches that land on it.
    coloured(rect, {1.0f, 1.0f, 1.0f, 0.0f});
    return rect.gameObject().addComponent<game::LookJoystick>();
}

engine::RectTransform& padButton(engine::World& world, std::string name, game::LookJoystick& pad,
                                 engine::Vec2 position, float size, std::string_view sprite,
                                 std::string captionKey) {
    // Subtracting the pad's centre keeps the button where the caller asked: (800, -300) on the
    // screen becomes (320, -240) on the pad. This holds only for a pad placed by `lookPad`.
    auto* padRect = pad.gameObject().getComponent<engine::RectTransform>();
    return iconControl(world, std::move(name), *padRect, position - kPadCentre, size, sprite,
                       std::move(captionKey));
}

engine::Joystick& moveStick(engine::World& world, std::string name, engine::RectTransform& parent) {
    engine::RectTransform& rect =
        element(world, std::move(name), parent, kStickCentre, {kStickSize, kStickSize});
    // `picture` turns touches off, so the base turns them on again; the knob leaves them off and
    // the base, which carries the joystick, gets them.
    picture(rect, "Sprites/Joystick/Base").setRaycastTarget(true);
    engine::RectTransform& knob =
        element(world, "Handle", rect, {0.0f, 0.0f}, {kKnobSize, kKnobSize});
    picture(knob, "Sprites/Joystick/Handle");
    auto& stick = rect.gameObject().addComponent<engine::Joystick>();
    stick.setHandle(&knob);
    return stick;
}

}  // namespace scenes
