#pragma once

#include <memory>
#include <utility>

namespace game {

// The one object of a plain class that serves the whole process (the object
// pool, the language table, the sound bank): made on first use, or made
// afresh by a reset. Such a class keeps one as a private static and hands
// the object out through `static T& Instance()`, or the name its design
// gives (LocalizationManager::GetInstance).
template <class T>
class ProcessInstance {
public:
    // The object; `make`, which gives a std::unique_ptr<T>, runs when there is none.
    template <class Make>
    T& get(Make&& make) {
        if (!object_) {
            object_ = std::forward<Make>(make)();
        }
        return *object_;
    }

    // Replaces the object, and gives the new one; the next get makes one
    // when `object` is null.
    T* reset(std::unique_ptr<T> object = nullptr) {
        object_ = std::move(object);
        return object_.get();
    }

private:
    std::unique_ptr<T> object_;
};

}  // namespace game
