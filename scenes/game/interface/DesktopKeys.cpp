/*
 * Lets keyboard keys work the on-screen controls. Each update first lets go of controls whose key
 * has been lifted, then reads the modifier chord and presses the first showing control of each
 * matching binding. Presses that need a later release are kept in held_, which links the two
 * halves.
 */
#include "scenes/game/interface/DesktopKeys.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/GuideMask.h"
#include "game/player/EnergyTool.h"
#include "scenes/game/interface/PressButton.h"

namespace scenes {

void DesktopKeys::update() {
    const engine::Input& input = service<engine::Input>();
    // Releasing before pressing makes a tap that starts and ends between two frames last until the
    // next update, instead of being undone at once.
    releaseLifted();
    const Chord chord = heldChord();
    for (const Binding& binding : bindings) {
        // The chord must match exactly, so a plain binding stays quiet while Ctrl is held.
        if (binding.chord == chord && input.wentDown(binding.key)) {
            pressFirstShowing(binding);
        }
    }
}

DesktopKeys::Chord DesktopKeys::heldChord() const {
    const engine::Input& input = service<engine::Input>();
    using engine::Key;
    // A modifier that went down this frame counts as held: a chord typed
    // quickly, or sent by a macro, is pressed and let go between two frames.
    const auto down = [&input](Key left, Key right) {
        return input.isKeyDown(left) || input.isKeyDown(right) || input.wentDown(left) ||
               input.wentDown(right);
    };
    if (!down(Key::LeftControl, Key::RightControl)) {
        return Chord::Plain;
    }
    // Shift counts only together with Ctrl; Shift alone was already taken as Plain above.
    return down(Key::LeftShift, Key::RightShift) ? Chord::CtrlShift : Chord::Ctrl;
}

void DesktopKeys::pressFirstShowing(const Binding& binding) {
    const auto shows = [](const engine::Handle<engine::GameObject>& control) {
        return control && control->activeInHierarchy();
    };
    const auto found = std::find_if(binding.controls.begin(), binding.controls.end(), shows);
    // The order of the controls is their priority. If the mask refuses the first one showing, the
    // later ones are not tried.
    if (found == binding.controls.end() || !maskAllows(**found)) {
        return;
    }
    engine::GameObject& control = **found;
    if (auto* hold = control.getComponent<PressButton>()) {
        hold->press();
    } else if (auto* energy = control.getComponent<game::EnergyTool>()) {
        energy->Press();
    } else if (auto* button = control.getComponent<engine::Button>();
               button && button->interactable()) {
        // A click is complete in itself, so it returns without an entry in held_.
        button->onClick.raise();
        return;
    }
    // Remembers the control itself, so the release reaches what was pressed even if another
    // control is showing by then.
    held_.push_back({binding.key, control});
}

void DesktopKeys::releaseLifted() {
    const engine::Input& input = service<engine::Input>();
    std::erase_if(held_, [&input](const Held& held) {
        if (input.isKeyDown(held.key)) {
            return false;
        }
        // The control may have been destroyed while its key was down; its entry is then dropped
        // with nothing to release.
        if (engine::GameObject* control = held.control.get()) {
            if (auto* hold = control->getComponent<PressButton>()) {
                hold->release();
            } else if (auto* energy = control->getComponent<game::EnergyTool>()) {
                energy->Release();
            }
        }
        return true;
    });
}

bool DesktopKeys::maskAllows(const engine::GameObject& control) const {
    game::GuideMask* guideMask = mask.get();
    if (!guideMask || !guideMask->gameObject().activeInHierarchy()) {
        return true;
    }
    const auto* rect = control.getComponent<engine::RectTransform>();
    // With no rectangle there is no point to test, so the key is refused while the mask shows.
    if (!rect) {
        return false;
    }
    // Where a finger on the control would pass the mask, the key passes too.
    return !guideMask->isRaycastLocationValid(rect->worldRect().center());
}

}  // namespace scenes
