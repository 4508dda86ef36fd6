#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>

#include "engine/scene/EngineObject.h"

namespace engine {

// A weak reference to a scene object or component. It reads as none once its
// target is destroyed, so it is the only kind of reference kept across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Through EngineObject, so a class with a field named `id` (a weapon's)
    // can still be referred to.
    Handle(T* target) : id_(target ? idOf(*target) : ObjectId{}) {}
    Handle(T& target) : id_(idOf(target)) {}

    template <class U>
        requires std::derived_from<U, T>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    // The target, or nullptr when there is none.
    T* get() const { return static_cast<T*>(EngineObject::resolve(id_)); }
    T* operator->() const {
        T* target = get();
        assert(target && "dereferenced a handle whose target is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    bool operator==(const Handle& other) const { return id_ == other.id_; }
    bool operator==(const T* target) const { return get() == target; }

private:
    static ObjectId idOf(const T& target) { return static_cast<const EngineObject&>(target).id(); }

    ObjectId id_;
};

}  // namespace engine
