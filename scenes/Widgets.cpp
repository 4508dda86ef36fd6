/*
 * Builds the menus' interface pieces by layering small functions: a rectangle comes from element
 * or fullPanel, coloured or label gives it something to draw, and the larger widgets add their
 * component on top. Each function returns a reference to what it made, for the caller to adjust
 * further. In the composite widgets the decorating parts let touches through, so that the
 * rectangle holding the Button, Slider or Toggle takes them.
 */
#include "scenes/Widgets.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/services/LocalizationText.h"

namespace scenes {
namespace {

constexpr engine::Color kButtonFace{0.16f, 0.32f, 0.55f, 0.95f};
constexpr engine::Color kLabelColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kTrack{0.2f, 0.22f, 0.3f, 1.0f};
constexpr engine::Color kFill{0.3f, 0.65f, 0.95f, 1.0f};
constexpr engine::Color kHandle{0.92f, 0.94f, 1.0f, 1.0f};
constexpr engine::Color kPadHighlight{1.0f, 0.85f, 0.2f, 0.35f};
constexpr int kValueFontSize = 36;

}  // namespace

void menuCamera(engine::World& world) {
    engine::GameObject& camera = world.createObject("Main Camera");
    // The tag is set beside the name because the two are separate: renaming the object leaves the
    // tag as it is.
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
}

engine::RectTransform& screenCanvas(engine::World& world, std::string name, int sortOrder) {
    engine::RectTransform& canvas = engine::RectTransform::create(world, std::move(name));
    canvas.gameObject().addComponent<engine::Canvas>().setSortOrder(sortOrder);
    return canvas;
}

engine::RectTransform& fullPanel(engine::World& world, std::string name,
                                 engine::RectTransform& parent) {
    engine::RectTransform& rect = engine::RectTransform::create(world, std::move(name), &parent);
    // Anchors on the parent's opposite corners with no size of its own make the rectangle follow
    // the parent as it is resized.
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    return rect;
}

engine::RectTransform& element(engine::World& world, std::string name,
                               engine::RectTransform& parent, engine::Vec2 position,
                               engine::Vec2 size) {
    engine::RectTransform& rect = engine::RectTransform::create(world, std::move(name), &parent);
    // The anchors are left as create() makes them; only the offset and the size are set.
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return rect;
}

engine::Image& coloured(engine::RectTransform& rect, engine::Color colour) {
    auto& image = rect.gameObject().addComponent<engine::Image>();
    image.setColor(colour);
    return image;
}

engine::Text& label(engine::RectTransform& rect, int fontSize) {
    auto& text = rect.gameObject().addComponent<engine::Text>();
    text.setFontSize(fontSize);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(kLabelColour);
    // A label usually covers the whole face of a button, and would otherwise take the press meant
    // for it.
    text.setRaycastTarget(false);
    return text;
}

engine::Text& localisedLabel(engine::RectTransform& rect, std::string key, int fontSize) {
    engine::Text& text = label(rect, fontSize);
    // Only the key is stored here; the text itself is left to LocalizationText.
    rect.gameObject().addComponent<game::LocalizationText>().key = std::move(key);
    return text;
}

engine::RectTransform& buttonFace(engine::World& world, std::string name,
                                  engine::RectTransform& parent, engine::Vec2 position,
                                  engine::Vec2 size) {
    engine::RectTransform& rect = element(world, std::move(name), parent, position, size);
    // The face keeps its raycast target on, unlike the labels and marks laid over it, since it is
    // what a finger has to hit.
    coloured(rect, kButtonFace);
    rect.gameObject().addComponent<engine::Button>();
    return rect;
}

engine::Button& textButton(engine::World& world, std::string name, engine::RectTransform& parent,
                           engine::Vec2 position, engine::Vec2 size, std::string key,
                           int fontSize) {
    engine::RectTransform& face = buttonFace(world, std::move(name), parent, position, size);
    localisedLabel(fullPanel(world, "Label", face), std::move(key), fontSize);
    // buttonFace adds the Button to this same object, so the pointer is not null.
    return *face.gameObject().getComponent<engine::Button>();
}

// The track is the root and carries the Slider; the fill and the handle are children handed to it
// once they exist. The range is set here, while the starting value and whole-number steps are left
// to the caller.
engine::Slider& valueSlider(engine::World& world, std::string name, engine::RectTransform& parent,
                            engine::Vec2 position, float min, float max) {
    engine::RectTransform& rect =
        element(world, std::move(name), parent, position, {600.0f, 40.0f});
    coloured(rect, kTrack);
    engine::RectTransform& fill = fullPanel(world, "Fill", rect);
    coloured(fill, kFill).setRaycastTarget(false);
    engine::RectTransform& area = fullPanel(world, "Handle Slide Area", rect);
    // At 70 high the handle stands 15 units above and below the 40-unit track.
    engine::RectTransform& handle = element(world, "Handle", area, {0.0f, 0.0f}, {40.0f, 70.0f});
    coloured(handle, kHandle).setRaycastTarget(false);

    // The track ends at 300 from its centre, and this box starts at 430 - 70 = 360, clear of a
    // handle that reaches 320 when centred on the track's end.
    engine::RectTransform& value = element(world, "Value", rect, {430.0f, 0.0f}, {140.0f, 60.0f});
    // Overrides the centring from label(), so that the number starts at the same place whatever
    // its length.
    label(value, kValueFontSize).setAlignment(engine::TextAnchor::MiddleLeft);

    auto& slider = rect.gameObject().addComponent<engine::Slider>();
    slider.setMinValue(min);
    slider.setMaxValue(max);
    slider.setFillRect(&fill);
    slider.setHandleRect(&handle);
    return slider;
}

engine::RectTransform& padHighlight(engine::World& world, engine::RectTransform& canvas) {
    // It has no size until it is laid over a control, and starts hidden because nothing has the
    // focus yet.
    engine::RectTransform& rect = element(world, "PadFocus", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    coloured(rect, kPadHighlight).setRaycastTarget(false);
    rect.gameObject().setActive(false);
    return rect;
}

engine::Toggle& onOffSwitch(engine::World& world, std::string name, engine::RectTransform& parent,
                            engine::Vec2 position) {
    engine::RectTransform& rect = element(world, std::move(name), parent, position, {90.0f, 90.0f});
    coloured(rect, kTrack);
    // A mark of 60 in a box of 90 leaves a border of 15, which keeps the box visible while the
    // switch is on.
    engine::RectTransform& mark = element(world, "Checkmark", rect, {0.0f, 0.0f}, {60.0f, 60.0f});
    engine::Image& markImage = coloured(mark, kFill);
    markImage.setRaycastTarget(false);
    auto& toggle = rect.gameObject().addComponent<engine::Toggle>();
    // The toggle is given the mark's image and not the box's, so only the mark comes and goes.
    toggle.setGraphic(&markImage);
    return toggle;
}

}  // namespace scenes
