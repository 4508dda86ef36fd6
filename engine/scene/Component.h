#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/EngineObject.h"
#include "engine/scene/Services.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;
struct Collision;
struct PointerEvent;

// Behaviour attached to a scene object. The engine calls the hooks below at
// fixed moments of the frame (see Engine::tick); every hook has an empty
// default and a component overrides only what it uses.
//
// Lifecycle, as the world runs it:
//   awake        once, when the object is first active in the hierarchy
//   onEnable     each time the component becomes active and enabled
//   start        once, before the first fixedUpdate / update
//   fixedUpdate  every physics step      update      every frame
//   lateUpdate   after every frame       onDisable   each time it stops being active and enabled
//   onDestroy    once, when it is destroyed (only if awake ran)
// A component on an inactive object runs nothing.
class Component : public EngineObject {
public:
    virtual ~Component();

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // A disabled component keeps its state but gets no enable, start or
    // frame hooks. Its routines and delayed calls go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True between onEnable and onDisable.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* getComponent() const;

    // The services of this component's world (see Services).
    const Services& services() const;
    template <class T>
    T& service() const {
        return services().get<T>();
    }

    // Timed routines. A routine runs at once up to its first wait; it is
    // stopped when its object becomes inactive or is destroyed. Starting one
    // on an inactive object logs and does nothing.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& routine);
    void stopAllRoutines();

    // Delayed calls, counted in game time. They run even while the object is
    // inactive and are dropped when the component is destroyed.
    void callLater(std::string_view operation, float seconds);
    void callLater(std::function<void()> call, float seconds);
    void cancelCalls(std::string_view operation);
    bool isCallPending(std::string_view operation) const;

    // Operations reachable by name: delayed calls, animation events and
    // messages from the host find them here.
    using Operation = std::function<void(std::string_view argument)>;
    void defineOperation(std::string name, Operation operation);
    void defineOperation(std::string name, std::function<void()> operation);
    bool hasOperation(std::string_view name) const;
    // Runs the named operation; false when this component has none by that name.
    bool callOperation(std::string_view name, std::string_view argument = {});

    // Events fed by the physics world after each step.
    virtual void onTriggerEnter(Collider& other);
    virtual void onTriggerStay(Collider& other);
    virtual void onTriggerExit(Collider& other);
    virtual void onCollisionEnter(const Collision& collision);
    virtual void onCollisionStay(const Collision& collision);
    virtual void onCollisionExit(const Collision& collision);

    // Pointer events routed by the interface toolkit.
    virtual void onPointerDown(const PointerEvent& event);
    virtual void onPointerDrag(const PointerEvent& event);
    virtual void onPointerUp(const PointerEvent& event);
    virtual void onPointerLeave(const PointerEvent& event);
    virtual void onPointerClick(const PointerEvent& event);

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The frame hooks' defaults take the component off that hook's list the
    // first time they run, so a frame costs nothing for hooks nobody wrote.
    // An override must therefore never call the base version.
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class Scheduler;

    // The world's lists of components to call; the order matches the slots.
    enum HookList : size_t { kPendingStart, kFixedUpdate, kUpdate, kLateUpdate, kHookListCount };
    struct NamedOperation {
        std::string name;
        Operation operation;
    };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool destroyRequested_ = false;
    // Bit per HookList whose default hook ran (nothing to call).
    uint8_t unusedHooks_ = 0;
    std::array<int32_t, kHookListCount> hookSlots_{-1, -1, -1, -1};
    uint32_t routineCount_ = 0;
    std::vector<NamedOperation> operations_;
};

}  // namespace engine

// Component's templates need the whole GameObject.
#include "engine/scene/GameObject.h"
