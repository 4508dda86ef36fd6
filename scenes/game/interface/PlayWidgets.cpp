/*
 * Shared builders for the play screen's controls, readouts and popup frames. iconControl lays out
 * a touchable picture with its caption, and iconButton and holdButton add only the component that
 * reacts to a click or a hold. The builders return the part a caller goes on working with: the
 * control's rectangle, the readout's value text or the popup's inner window.
 */
#include "scenes/game/interface/PlayWidgets.h"

#include <algorithm>

#include "engine/image/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/FocusScope.h"
#include "scenes/Widgets.h"

namespace scenes {
namespace {

constexpr int kCaptionSize = 26;
constexpr float kCaptionHeight = 40.0f;
// Between a control's picture and its caption's rectangle: the caption
// reads as the control's and its letters stay clear of the picture.
constexpr float kCaptionGap = 4.0f;
// Narrow controls still fit a four-character caption.
constexpr float kCaptionMinWidth = 120.0f;
// The last number is the opacity: the backdrop dims the scene but lets it show, while the window
// is nearly solid so that its text stays readable.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kWindow{0.05f, 0.08f, 0.16f, 0.95f};
constexpr engine::Color kReadoutBack{0.0f, 0.0f, 0.0f, 0.4f};

}  // namespace

engine::Image& picture(engine::RectTransform& rect, std::string_view sprite) {
    engine::Image& image = coloured(rect, engine::Color(1.0f));
    image.setSprite(engine::SpriteLibrary::load(sprite));
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    return image;
}

engine::RectTransform& iconControl(engine::World& world, std::string name,
                                   engine::RectTransform& parent, engine::Vec2 position, float size,
                                   std::string_view sprite, std::string captionKey,
                                   float frameSize) {
    engine::RectTransform& rect = element(world, std::move(name), parent, position, {size, size});
    // Turns touches back on, which picture() has just switched off.
    picture(rect, sprite).setRaycastTarget(true);
    // The larger of the two squares counts, so the default frame of 0 changes nothing. A control
    // of 200 gives 100 + 4 + 20 = 124 down to the caption's centre; in a frame of 300 it gives
    // 174.
    const float below = std::max(size, frameSize) * 0.5f + kCaptionGap + kCaptionHeight * 0.5f;
    engine::RectTransform& caption =
        element(world, "Caption", rect, {0.0f, -below},
                {std::max(size, kCaptionMinWidth) * 1.3f, kCaptionHeight});
    localisedLabel(caption, std::move(captionKey), kCaptionSize);
    return rect;
}

engine::RectTransform& iconButton(engine::World& world, std::string name,
                                  engine::RectTransform& parent, engine::Vec2 position, float size,
                                  std::string_view sprite, std::string captionKey,
                                  std::function<void()> action) {
    engine::RectTransform& rect =
        iconControl(world, std::move(name), parent, position, size, sprite, std::move(captionKey));
    // Callers may add further actions to this button's onClick, as the sandbox picker does with
    // its close button.
    rect.gameObject().addComponent<engine::Button>().onClick.addSetup(std::move(action));
    return rect;
}

engine::RectTransform& holdButton(engine::World& world, std::string name,
                                  engine::RectTransform& parent, engine::Vec2 position, float size,
                                  std::string_view sprite, std::string captionKey,
                                  std::function<void()> down, std::function<void()> up) {
    engine::RectTransform& rect =
        iconControl(world, std::move(name), parent, position, size, sprite, std::move(captionKey));
    // PressButton ignores a second press while held and also releases when it is disabled, so
    // `down` cannot run twice without an `up` between.
    auto& button = rect.gameObject().addComponent<PressButton>();
    button.onPress.addSetup(std::move(down));
    button.onRelease.addSetup(std::move(up));
    return rect;
}

engine::Text& valueReadout(engine::World& world, std::string name, engine::RectTransform& parent,
                           engine::Vec2 position, std::string captionKey) {
    engine::RectTransform& rect =
        element(world, std::move(name), parent, position, {300.0f, 60.0f});
    coloured(rect, kReadoutBack).setRaycastTarget(false);
    // Caption and value are each 150 wide and centred at -75 and 75, so they fill the 300 of the
    // readout and meet at its middle without overlapping.
    engine::RectTransform& caption =
        element(world, "Caption", rect, {-75.0f, 0.0f}, {150.0f, 60.0f});
    localisedLabel(caption, std::move(captionKey), 32);
    engine::RectTransform& value = element(world, "Value", rect, {75.0f, 0.0f}, {150.0f, 60.0f});
    return label(value, 36);
}

engine::RectTransform& popupWindow(engine::World& world, std::string name,
                                   engine::RectTransform& canvas, engine::Vec2 size,
                                   std::string titleKey) {
    engine::RectTransform& popup = fullPanel(world, std::move(name), canvas);
    // Hidden before anything is built in it: its pages and controls first
    // wake when the hub opens it.
    popup.gameObject().setActive(false);
    coloured(popup, kBackdrop);
    // Sits on the popup itself, the object that is shown and hidden, so the scope comes and goes
    // with it.
    popup.gameObject().addComponent<engine::FocusScope>();
    engine::RectTransform& window = element(world, "Window", popup, {0.0f, 0.0f}, size);
    coloured(window, kWindow);
    // For a window 900 high the title's centre is at 450 - 60 = 390 and its top at 435, which
    // leaves 15 to the upper edge.
    localisedLabel(element(world, "Title", window, {0.0f, size.y * 0.5f - 60.0f}, {size.x, 90.0f}),
                   std::move(titleKey), 56);
    return window;
}

}  // namespace scenes
