#pragma once

#include <vector>

#include "app/monkey/MonkeyFocus.h"
#include "app/monkey/ScreenControl.h"
#include "engine/input/Key.h"

namespace engine {
class World;
}

namespace app {

// Which of the screen's controls and keys the monkey may use under its
// focus. It never uses what quits the game: a monkey run ends when its
// frames are done, and a quit would cut it short unseen.
class ControlPolicy {
public:
    explicit ControlPolicy(MonkeyFocus focus) : focus_(focus) {}

    // Takes out of `controls` what the focus keeps away from.
    void filter(std::vector<ScreenControl>& controls, const engine::World& world) const;
    // The keys that do something on the current screen, in a fixed order.
    std::vector<engine::Key> keys(const engine::World& world) const;
    // Keys to press only now and then: Delete wipes every stored setting,
    // which a player does seldom, and a run that did it every few seconds
    // would never play on with what it had set.
    std::vector<engine::Key> rareKeys() const { return {engine::Key::Delete}; }

private:
    MonkeyFocus focus_;
};

}  // namespace app
