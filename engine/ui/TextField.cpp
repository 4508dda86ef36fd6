/*
 * Edits a line of UTF-8 text while it has the focus. A click leads to focus(), which starts text
 * input, and unfocus() stops it; both return early when there is nothing to change, so starts and
 * stops stay paired. While focused, update() looks at presses elsewhere and closing keys first,
 * then Backspace, then typed bytes, and redraws through show() before raising onChanged.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr std::string_view kCaret = "|";

// The length in characters of UTF-8 text.
size_t characters(std::string_view text) {
    size_t count = 0;
    for (const char byte : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted: C3 A9, one accented
        // letter, adds 1.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Takes the last character (all its bytes) off UTF-8 text.
void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        // From 61 C3 A9 this removes A9, then C3, and stops there because C3 is a lead byte,
        // leaving 61.
        text.pop_back();
        if ((byte & 0xC0) != 0x80) {
            return;
        }
    }
}

}  // namespace

void TextField::setValue(std::string_view value) {
    value_ = value;
    show();
}

void TextField::start() {
    show();
}

void TextField::onPointerClick(const PointerEvent& event) {
    (void)event;
    focus();
}

void TextField::onDisable() {
    unfocus();
}

void TextField::focus() {
    if (focused_) {
        return;
    }
    focused_ = true;
    service<Input>().startTextInput();
    show();
}

void TextField::unfocus() {
    if (!focused_) {
        return;
    }
    focused_ = false;
    service<Input>().stopTextInput();
    // An unfinished composition is dropped, not added to the value.
    shownComposition_.clear();
    show();
}

bool TextField::isOnField(Vec2 screenPoint) const {
    // Only the graphic the raycast returns counts, so a press on something else lying over the
    // field is not on it.
    Graphic* hit = service<UiSystem>().raycast(screenPoint);
    return hit && (&hit->gameObject() == &gameObject() || hit->transform().isChildOf(transform()));
}

void TextField::update() {
    if (!focused_) {
        return;
    }
    Input& input = service<Input>();
    for (const PointerInput& pointer : input.pointerInputs()) {
        if (pointer.phase == PointerInput::Phase::Down && !isOnField(pointer.position)) {
            unfocus();
            return;
        }
    }
    if (input.typingKeyWentDown(Key::Return) || input.typingKeyWentDown(Key::Escape)) {
        unfocus();
        return;
    }
    bool changed = false;
    if (input.typingKeyWentDown(Key::Backspace) && !value_.empty()) {
        dropLastCharacter(value_);
        changed = true;
    }
    for (const char byte : input.typedText()) {
        // Control characters are keys, not text.
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
            continue;
        }
        const bool startsCharacter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        // The limit is tested at a character's first byte, so an accepted character still gets its
        // remaining bytes. The loop must stop here, not skip: skipping would go on to append the
        // refused character's continuation bytes.
        if (startsCharacter && characters(value_) >= maxLength) {
            break;
        }
        value_ += byte;
        changed = true;
    }
    // A new composition alone redraws the label but does not raise onChanged, as value_ is still
    // the same.
    if (changed || input.composition() != shownComposition_) {
        shownComposition_ = input.composition();
        show();
    }
    if (changed) {
        onChanged.raise();
    }
}

void TextField::show() {
    const bool empty = value_.empty() && !focused_;
    if (GameObject* shown = placeholder.get()) {
        shown->setActive(empty);
    }
    if (Text* text = label.get()) {
        text->setText(focused_ ? value_ + shownComposition_ + std::string(kCaret) : value_);
    }
}

}  // namespace engine
