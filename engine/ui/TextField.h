#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace engine {

// A line of text the player types into. A click on it takes the focus and
// starts the platform's text input; a press anywhere else, Return, Escape or
// hiding the field lets the focus go and stops it. While focused it takes
// the committed text, Backspace takes out the last character, and its label
// shows the value, the IME's composition still being made and a caret.
class TextField : public Component, public PointerHandler {
public:
    // Raised whenever typing changed the value (not by setValue).
    Signal<> onChanged;
    // The label that shows the value, and what shows instead while the
    // field is empty and unfocused; set by the scene set-up.
    Handle<Text> label;
    Handle<GameObject> placeholder;
    // The most characters the value takes.
    size_t maxLength = 32;

    const std::string& value() const { return value_; }
    void setValue(std::string_view value);
    bool focused() const { return focused_; }

    uint8_t handledPointerEvents() const override { return kPointerClick; }

protected:
    void start() override;
    void update() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;

private:
    void focus();
    void unfocus();
    // True when the point is on this field or on something drawn on it.
    bool isOnField(Vec2 screenPoint) const;
    void show();

    std::string value_;
    bool focused_ = false;
    // The composition the label shows, to redraw only on a change.
    std::string shownComposition_;
};

}  // namespace engine
