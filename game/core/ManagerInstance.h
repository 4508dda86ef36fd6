#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

namespace game {

// The registered instance of a manager component: the static `Instance`
// (or `instance`) through which any code reaches DataMgr, AudioMgr,
// MessageMgr, Constant and the like. It is a weak handle, so a destroyed
// manager reads as none and the next one to wake takes its place.
//
// A manager registers in its awake, by the rule its design gives:
//   take        the latest to wake is the instance;
//   takeIfFree  the first live one stays the instance, later ones run unregistered;
//   keepFirst   for a manager that lives for the whole process: the first live
//               one is kept across scene loads, and a later copy (its scene
//               opened again) destroys its own object.
template <class T>
class ManagerInstance {
public:
    // The instance, or nullptr when there is none.
    T* get() const { return handle_.get(); }
    T* operator->() const { return handle_.operator->(); }
    T& operator*() const { return *handle_; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    void take(T& manager) { handle_ = manager; }

    // False when another live manager is the instance.
    bool takeIfFree(T& manager) {
        if (handle_ && handle_.get() != &manager) {
            return false;
        }
        handle_ = manager;
        return true;
    }

    // False for a later copy: it is on its way out and must do nothing more.
    bool keepFirst(T& manager) {
        engine::GameObject& object = manager.gameObject();
        if (!takeIfFree(manager)) {
            object.world().destroy(object);
            return false;
        }
        object.world().keepAcrossLoads(object);
        return true;
    }

private:
    engine::Handle<T> handle_;
};

}  // namespace game
