/*
 * Passes the pad's focus, step and press to the editor with this pick's index; without an editor a
 * step returns false, a press still true.
 */
#include "game/hud/LayoutPick.h"

#include "game/hud/LayoutEditor.h"

namespace game {

void LayoutPick::padFocused() {
    if (LayoutEditor* shown = editor.get()) {
        shown->Choose(index);
    }
}

bool LayoutPick::padStep(engine::Vec2 direction) {
    LayoutEditor* shown = editor.get();
    return shown && shown->Nudge(index, direction);
}

bool LayoutPick::padPress() {
    if (LayoutEditor* shown = editor.get()) {
        shown->TakeUp(index);
    }
    return true;
}

}  // namespace game
