#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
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
// default and a component overrides only what it uses. An override may call
// the base version, as C++ habit says: the defaults do nothing.
//
// The hooks are protected: only the engine calls them. Whether a class
// overrides fixedUpdate, update or lateUpdate is read from the class when it
// is added (GameObject::addComponent), and only those that do join that
// hook's list, so a frame costs nothing for hooks nobody wrote.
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

    // Destroys this component's object at the end of the frame.
    void destroy();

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

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Events fed by the physics world after each step.
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    virtual void onCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void onCollisionStay(const Collision& collision) { (void)collision; }
    virtual void onCollisionExit(const Collision& collision) { (void)collision; }

    // Pointer events routed by the interface toolkit.
    virtual void onPointerDown(const PointerEvent& event) { (void)event; }
    virtual void onPointerDrag(const PointerEvent& event) { (void)event; }
    virtual void onPointerUp(const PointerEvent& event) { (void)event; }
    virtual void onPointerLeave(const PointerEvent& event) { (void)event; }
    virtual void onPointerClick(const PointerEvent& event) { (void)event; }

private:
    friend class World;
    friend class GameObject;
    friend class Scheduler;
    // The physics world's and the interface's dispatchers call the event hooks.
    friend class ComponentHooks;

    // The world's lists of components to call; the order matches the slots.
    enum HookList : size_t { kPendingStart, kFixedUpdate, kUpdate, kLateUpdate, kHookListCount };
    // The HookList bits of the frame hooks that T overrides. A hook counts as
    // overridden when &T::hook is not Component's own: either T or a base
    // between declares it, or that declaration is out of this class's reach
    // (a protected or private override), which also means someone wrote it.
    template <class T>
    static constexpr uint8_t frameHooksOf();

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
    // Bit per HookList whose hook the class overrides.
    uint8_t frameHooks_ = 0;
    std::array<int32_t, kHookListCount> hookSlots_{-1, -1, -1, -1};
    uint32_t routineCount_ = 0;
    std::vector<NamedOperation> operations_;
};

template <class T>
constexpr uint8_t Component::frameHooksOf() {
    // True only when &T::hook is reachable from here and is Component's own.
    using Own = void (Component::*)();
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), Own>; }) {
        hooks |= 1u << kFixedUpdate;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Own>; }) {
        hooks |= 1u << kUpdate;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), Own>; }) {
        hooks |= 1u << kLateUpdate;
    }
    return hooks;
}

}  // namespace engine

// Component's templates need the whole GameObject.
#include "engine/scene/GameObject.h"
