#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Whom a signal's handler belongs to: a key that names the target for good
// (removal goes by it) and a test of whether the target still lives. The
// scene layer makes these for its objects (engine/scene/SignalTarget.h).
// Key 0 is no target: such a handler lives as long as the signal.
struct SignalTarget {
    uint64_t key = 0;
    bool (*alive)(uint64_t key) = nullptr;

    bool gone() const { return alive && !alive(key); }
};

// News to whoever listens: a list of handlers called in the order they were
// added, under the rules every event of the engine and the game keeps.
// - A handler bound to a target is weak: once the target is gone it is
//   skipped, and the next change of the list drops it.
// - Removal names the target and the operation again (a newly made handler
//   will do) and takes out the last handler bound to both.
// - A change replaces the list as a whole, so a raise in progress calls the
//   list as it was when it began, whatever its handlers add or remove.
// Handlers of the scene set-up run before the others and stay when the
// others are cleared. Main thread only.
template <class... Args>
class Signal {
public:
    using Call = std::function<void(Args...)>;
    struct Handler {
        SignalTarget target;
        // The target's operation the handler stands for; removal matches it.
        std::string operation;
        Call call;
    };

    // Appends the handler; one added twice is called twice.
    void add(Handler handler) {
        change([&](List& list) { list.push_back({std::move(handler), false}); });
    }
    // A handler with no target and no name, until the list is cleared.
    void add(Call call) { add(Handler{{}, {}, std::move(call)}); }
    // A handler of the scene set-up: after the set-up's earlier ones, before all others.
    void addSetup(Call call) {
        change([&](List& list) {
            const auto firstOther = std::find_if(list.begin(), list.end(),
                                                 [](const Entry& entry) { return !entry.setup; });
            list.insert(firstOther, {Handler{{}, {}, std::move(call)}, true});
        });
    }
    // Takes out the last handler bound to the handler's target and operation;
    // with none, nothing changes.
    void remove(const Handler& handler) {
        if (!list_) {
            return;
        }
        const auto last = std::find_if(list_->rbegin(), list_->rend(), [&](const Entry& entry) {
            return !entry.setup && entry.handler.target.key == handler.target.key &&
                   entry.handler.operation == handler.operation;
        });
        if (last != list_->rend()) {
            const auto at = static_cast<size_t>(std::distance(last, list_->rend()) - 1);
            change([](List&) {}, [at](size_t index, const Entry&) { return index != at; });
        }
    }
    // Takes out every handler but the set-up's.
    void clear() {
        if (list_) {
            change([](List&) {}, [](size_t, const Entry& entry) { return entry.setup; });
        }
    }

    // Calls the live handlers as the list stood when the raise began.
    void raise(Args... args) const {
        // Holding the list keeps it alive and unchanged while handlers change the signal.
        const std::shared_ptr<const List> list = list_;
        if (!list) {
            return;
        }
        for (const Entry& entry : *list) {
            if (entry.handler.call && !entry.handler.target.gone()) {
                entry.handler.call(args...);
            }
        }
    }

    // The live handlers, the set-up's included.
    size_t size() const {
        return list_ ? static_cast<size_t>(std::count_if(
                           list_->begin(), list_->end(),
                           [](const Entry& entry) { return !entry.handler.target.gone(); }))
                     : 0;
    }
    bool empty() const { return size() == 0; }
    size_t setupCount() const {
        return list_ ? static_cast<size_t>(std::count_if(list_->begin(), list_->end(),
                                                         [](const Entry& e) { return e.setup; }))
                     : 0;
    }

private:
    struct Entry {
        Handler handler;
        bool setup = false;
    };
    using List = std::vector<Entry>;

    // Makes the next list of the live entries of this one that `keep`
    // (given the entry's index) accepts, lets `edit` change it, and puts it
    // in place.
    template <class Edit, class Keep>
    void change(Edit&& edit, Keep&& keep) {
        auto next = std::make_shared<List>();
        if (list_) {
            next->reserve(list_->size() + 1);
            for (size_t index = 0; index < list_->size(); ++index) {
                const Entry& entry = (*list_)[index];
                if (!entry.handler.target.gone() && keep(index, entry)) {
                    next->push_back(entry);
                }
            }
        }
        edit(*next);
        list_ = std::move(next);
    }
    template <class Edit>
    void change(Edit&& edit) {
        change(std::forward<Edit>(edit), [](size_t, const Entry&) { return true; });
    }

    std::shared_ptr<const List> list_;
};

}  // namespace engine
