#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"

namespace game {

// The registered instance of a manager component: the static `Instance`
// (or `instance`) through which any code reaches DataMgr, AudioMgr,
// MessageMgr, Constant and the like. The static holds nothing itself: each
// world keeps its own registration, so two engines of one process each have
// their own managers. The registration is a weak handle, so a destroyed
// manager reads as none and the next one to wake takes its place.
//
// A manager registers in its awake, by the rule its design gives:
//   take        the latest to wake is the instance;
//   takeIfFree  the first live one stays the instance, later ones run unregistered;
//   keepFirst   for a manager that lives for the whole run: the first live
//               one is kept across scene loads, and a later copy (its scene
//               opened again) destroys its own object.
template <class T>
class ManagerInstance {
public:
    // The instance of the world of `services`, or nullptr when there is none.
    T* in(const engine::Services& services) const { return slot(services).get(); }
    // The instance of the world `user` (any of its components) belongs to.
    T* in(const engine::Component& user) const { return in(user.services()); }

    void take(T& manager) const { slot(manager.services()) = manager; }

    // False when another live manager is the instance.
    bool takeIfFree(T& manager) const {
        engine::Handle<T>& registered = slot(manager.services());
        if (registered && registered.get() != &manager) {
            return false;
        }
        registered = manager;
        return true;
    }

    // False for a later copy: it is on its way out and must do nothing more.
    bool keepFirst(T& manager) const {
        engine::GameObject& object = manager.gameObject();
        if (!takeIfFree(manager)) {
            object.world().destroy(object);
            return false;
        }
        object.world().keepAcrossLoads(object);
        return true;
    }

private:
    // One per world and manager class.
    struct Registration {
        engine::Handle<T> handle;
    };

    static engine::Handle<T>& slot(const engine::Services& services) {
        return services.owned<Registration>().handle;
    }
};

}  // namespace game
