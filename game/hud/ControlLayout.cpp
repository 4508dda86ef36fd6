/*
 * Lets on-screen controls be moved and scaled, and keeps the result in the key-value store. start
 * measures where the set-up put each control and then applies the stored places; until it has
 * found a Canvas, Drag and Resize do nothing. Both follow one path: limit the change by the screen
 * and the set's other controls, apply it with place, save it with keep. A placement holds a scale
 * and a centre in canvas units from the screen's middle, so pixels are converted through the
 * canvas scale factor.
 */
#include "game/hud/ControlLayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/player/LookJoystick.h"

namespace game {
namespace {

// Halvings between the size a control has and the one asked for when the
// larger one does not fit.
constexpr int kSizeSteps = 12;

// The key holds the name but not the set, so two controls of the same name share one stored place.
std::string storeKey(const ControlLayout::Control& control) {
    return "Layout/" + control.name;
}

// The offset adds to the position while the scale replaces the old one, so repeated calls do not
// compound the size.
void moveBy(engine::RectTransform& rect, engine::Vec2 units, float scale) {
    rect.setAnchoredPosition(rect.anchoredPosition() + units);
    rect.transform().setLocalScale({scale, scale, 1.0f});
}

}  // namespace

int ControlLayout::ControlAt(int set, engine::Vec2 screenPoint) const {
    if (set < 0 || static_cast<size_t>(set) >= sets.size()) {
        return -1;
    }
    // Where controls overlap, the one listed first wins.
    for (size_t index = 0; index < sets[set].size(); ++index) {
        const int control = static_cast<int>(index);
        if (valid(set, control) && ScreenRect(set, control).contains(screenPoint)) {
            return control;
        }
    }
    return -1;
}

engine::UiRect ControlLayout::ScreenRect(int set, int control) const {
    return valid(set, control) ? onScreen(placed_[set][control].size, placed_[set][control].now)
                               : engine::UiRect{};
}

float ControlLayout::Scale(int set, int control) const {
    return valid(set, control) ? placed_[set][control].now.scale : 1.0f;
}

void ControlLayout::Drag(int set, int control, engine::Vec2 pixels) {
    if (!valid(set, control)) {
        return;
    }
    const std::vector<engine::UiRect> blocking = others(set, control);
    const engine::UiRect from = ScreenRect(set, control);
    const engine::UiRect to = DragWithin(from, pixels, blocking, screen());
    ControlPlacement placement = placed(set, control).now;
    // The rects are in pixels and the centre in canvas units: at a factor of 2, a shift of 30
    // pixels adds 15.
    placement.centre += (to.center() - from.center()) / canvas_->scaleFactor();
    place(set, control, placement);
    keep(set, control);
}

void ControlLayout::Resize(int set, int control, float scale) {
    if (!valid(set, control)) {
        return;
    }
    const Placed& before = placed(set, control);
    const std::vector<engine::UiRect> blocking = others(set, control);
    // A size fits when it stays on the screen and meets no control that the present rect does not
    // already overlap. Without that exception, controls that overlap from the start could block
    // even a shrink.
    const auto fits = [&](float candidate) {
        const engine::UiRect rect = onScreen(before.size, {before.now.centre, candidate});
        return OnScreen(rect, screen()) &&
               std::none_of(blocking.begin(), blocking.end(), [&](const engine::UiRect& other) {
                   return Overlap(rect, other) && !Overlap(ScreenRect(set, control), other);
               });
    };
    float wanted = std::clamp(scale, kSmallestControl, kLargestControl);
    if (!fits(wanted)) {
        // Bisects between the present scale, taken as good, and the refused one. Twelve halvings
        // cut a gap of 0.5 to about 0.0001. When no middle fits, `good` never moves and the
        // control keeps its size.
        float good = before.now.scale;
        for (int step = 0; step < kSizeSteps; ++step) {
            const float middle = (good + wanted) * 0.5f;
            (fits(middle) ? good : wanted) = middle;
        }
        wanted = good;
    }
    place(set, control, {before.now.centre, wanted});
    keep(set, control);
}

void ControlLayout::Reset() {
    auto& store = service<engine::KeyValueStore>();
    for (size_t set = 0; set < sets.size(); ++set) {
        for (size_t index = 0; index < sets[set].size(); ++index) {
            const int control = static_cast<int>(index);
            if (valid(static_cast<int>(set), control)) {
                place(static_cast<int>(set), control, placed_[set][index].initial);
            }
            // Deleted even for a control that is not valid, so that no old place returns at the
            // next start.
            store.deleteKey(storeKey(sets[set][index]));
        }
    }
}

void ControlLayout::start() {
    canvas_ = getComponent<engine::Canvas>();
    if (!canvas_) {
        engine::Log::warning("ControlLayout: no Canvas on " + gameObject().name() +
                             "; the controls stay where the set-up put them");
        return;
    }
    const engine::Vec2 middle = screen().center();
    const float factor = canvas_->scaleFactor();
    placed_.assign(sets.size(), {});
    // Every control is measured before any is moved, because place also shifts companions and look
    // pads. A control without a rect still gets an entry, so that placed_ and sets share their
    // indexes.
    for (size_t set = 0; set < sets.size(); ++set) {
        for (const Control& control : sets[set]) {
            Placed entry;
            if (const engine::RectTransform* rect = control.rect.get()) {
                entry.initial.centre = (rect->worldRect().center() - middle) / factor;
                entry.size = rect->rect().size;
                entry.now = entry.initial;
            }
            placed_[set].push_back(entry);
        }
    }
    for (size_t set = 0; set < sets.size(); ++set) {
        for (size_t index = 0; index < sets[set].size(); ++index) {
            const int control = static_cast<int>(index);
            if (valid(static_cast<int>(set), control)) {
                place(static_cast<int>(set), control,
                      stored(sets[set][index], placed_[set][index]));
            }
        }
    }
}

// Guards the indexes into placed_ and sets, so `sets` must keep the shape it had at start. It also
// turns false when the control's rect is gone.
bool ControlLayout::valid(int set, int control) const {
    return canvas_ && set >= 0 && static_cast<size_t>(set) < placed_.size() && control >= 0 &&
           static_cast<size_t>(control) < placed_[set].size() && sets[set][control].rect;
}

// At a factor of 2, a control 100 units wide with scale 1.5 covers 300 pixels, and a centre 10
// units right of the middle lies 20 pixels from it.
engine::UiRect ControlLayout::onScreen(engine::Vec2 size, const ControlPlacement& placement) const {
    const float factor = canvas_->scaleFactor();
    const engine::Vec2 pixels = size * factor * placement.scale;
    const engine::Vec2 centre = screen().center() + placement.centre * factor;
    return {centre - pixels * 0.5f, pixels};
}

std::vector<engine::UiRect> ControlLayout::others(int set, int control) const {
    std::vector<engine::UiRect> rects;
    for (size_t index = 0; index < sets[set].size(); ++index) {
        if (static_cast<int>(index) != control && valid(set, static_cast<int>(index))) {
            rects.push_back(ScreenRect(set, static_cast<int>(index)));
        }
    }
    return rects;
}

// A refused entry is left in the store, so one that is off this screen can serve again at a later
// start with a larger window.
ControlPlacement ControlLayout::stored(const Control& control, const Placed& placed) const {
    const auto& store = service<engine::KeyValueStore>();
    const std::string key = storeKey(control);
    if (!store.hasKey(key)) {
        return placed.initial;
    }
    const std::string text = store.getString(key);
    const std::optional<ControlPlacement> placement = ParsePlacement(text);
    if (!placement) {
        engine::Log::warning("the stored place of " + control.name + " (\"" + text +
                             "\") cannot be read; it is back in its default place");
        return placed.initial;
    }
    if (!OnScreen(onScreen(placed.size, *placement), screen())) {
        engine::Log::warning("the stored place of " + control.name +
                             " is off the screen as the window now is; it is back in its "
                             "default place");
        return placed.initial;
    }
    return *placement;
}

void ControlLayout::place(int set, int control, const ControlPlacement& placement) {
    Placed& entry = placed(set, control);
    // The move is the difference from `now`, so `now` has to match where the rect really lies.
    // Companions take the same offset, which keeps their distance from the control.
    const engine::Vec2 units = placement.centre - entry.now.centre;
    const Control& what = sets[set][control];
    moveBy(*what.rect, units, placement.scale);
    for (const auto& companion : what.companions) {
        if (engine::RectTransform* rect = companion.get()) {
            moveBy(*rect, units, placement.scale);
        }
    }
    entry.now = placement;
    // This may rewrite the positions of a pad's children, so the joysticks are told to rest their
    // buttons only afterwards.
    followSticks();
    for (const auto& pad : pads) {
        if (LookJoystick* joystick = pad.get()) {
            joystick->RestButtonsWhereTheyLie();
        }
    }
}

void ControlLayout::keep(int set, int control) const {
    service<engine::KeyValueStore>().setString(storeKey(sets[set][control]),
                                               FormatPlacement(placed_[set][control].now));
}

void ControlLayout::followSticks() const {
    const float middle = screen().center().x;
    for (const LookArea& area : lookAreas) {
        engine::RectTransform* pad = area.pad.get();
        const engine::RectTransform* stick = area.stick.get();
        if (!pad || !stick) {
            continue;
        }
        const bool padOnTheLeft = pad->worldRect().center().x < middle;
        const bool stickOnTheRight = stick->worldRect().center().x > middle;
        // Equal means that pad and stick lie on opposite sides, as wanted: both true for pad left
        // and stick right, both false for the reverse.
        if (padOnTheLeft == stickOnTheRight) {
            continue;
        }
        // Mirrored about the middle of its parent, which fills the screen.
        const engine::Vec2 at = pad->anchoredPosition();
        // With the pad at x = -300, `by` is 600: the pad goes to 300 and its child rects go back
        // by 600, so that they stay where they were on the screen.
        const float by = -2.0f * at.x;
        pad->setAnchoredPosition({-at.x, at.y});
        for (engine::Transform* child : pad->transform().children()) {
            if (auto* rect = child->gameObject().getComponent<engine::RectTransform>()) {
                rect->setAnchoredPosition(rect->anchoredPosition() - engine::Vec2(by, 0.0f));
            }
        }
    }
}

// Needs canvas_, so the callers here pass valid or the check in start first.
engine::UiRect ControlLayout::screen() const {
    const auto* rect = canvas_->gameObject().getComponent<engine::RectTransform>();
    return rect ? rect->worldRect() : engine::UiRect{};
}

}  // namespace game
