#pragma once

#include <functional>
#include <vector>

namespace game {

// An event without arguments with two kinds of listeners: those the scene
// set-up wires, which stay for the life of the event, and those code adds
// at run time, which can be removed all at once.
class SceneEvent {
public:
    using Listener = std::function<void()>;

    void addSetupListener(Listener listener);
    void addListener(Listener listener);
    // Removes the listeners added at run time; the set-up's stay.
    void removeAllListeners() { listeners_.clear(); }

    // Runs the set-up's listeners, then the run-time ones, each in the order
    // added. A listener that changes the event changes the next run only.
    void invoke() const;
    size_t listenerCount() const { return setupListeners_.size() + listeners_.size(); }

private:
    std::vector<Listener> setupListeners_;
    std::vector<Listener> listeners_;
};

}  // namespace game
