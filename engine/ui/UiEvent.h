#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a control's event (a button's click, a slider's change).
// Listeners bound by the scene set-up are kept apart from those added at run
// time: removeAllListeners takes away only the run-time ones.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    // Names a run-time listener so that it can be removed again; 0 is none.
    using ListenerId = uint32_t;

    // A listener of the scene set-up; called before the run-time ones.
    void addPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }

    ListenerId addListener(Listener listener) {
        const ListenerId id = nextId_++;
        runtime_.push_back({id, std::move(listener)});
        return id;
    }

    void removeListener(ListenerId id) {
        std::erase_if(runtime_, [id](const Entry& entry) { return entry.id == id; });
    }

    void removeAllListeners() { runtime_.clear(); }

    size_t persistentListenerCount() const { return persistent_.size(); }
    size_t listenerCount() const { return runtime_.size(); }

    // Calls every listener in the order it was added. A listener that adds or
    // removes listeners changes the next call, not this one.
    void invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) {
            return;
        }
        const std::vector<Listener> persistent = persistent_;
        const std::vector<Entry> runtime = runtime_;
        for (const Listener& listener : persistent) {
            listener(args...);
        }
        for (const Entry& entry : runtime) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    std::vector<Listener> persistent_;
    std::vector<Entry> runtime_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
