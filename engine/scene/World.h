#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"

namespace engine {

class Scheduler;

// Owns every live scene object and runs the components' lifecycle: it keeps
// the lists of components to call each frame and destroys at the end of the
// frame what was marked for destruction. Main thread only.
class World {
public:
    explicit World(Scheduler& scheduler);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Scheduler& scheduler() const { return scheduler_; }
    // The engine's services, for the components of this world.
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    // A new, active, empty object at the top level or under `parent`.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A copy of `source`, named source.name() + "(Clone)"; its hooks run
    // before this returns when it is active.
    GameObject& instantiate(const Template& source, Transform* parent = nullptr);

    // Marks for destruction at the end of the frame (children included).
    void destroy(GameObject& object);
    void destroy(Component& component);

    // The first active object with this name ("Name") or path ("Root/Child"),
    // searching the top-level objects in order, depth first; nullptr if none.
    GameObject* find(std::string_view nameOrPath) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Keeps the object's whole tree when another scene is loaded.
    void keepAcrossLoads(GameObject& object);

    // While a hold lives, objects made or switched on do not run their
    // hooks; they run, in order, when the last hold ends. Scene builds and
    // template copies use this so that hooks see complete object trees.
    class ActivationHold {
    public:
        explicit ActivationHold(World& world);
        ~ActivationHold();
        ActivationHold(const ActivationHold&) = delete;
        ActivationHold& operator=(const ActivationHold&) = delete;

    private:
        World& world_;
    };

    // Phases of the frame, in the order Engine::tick runs them.
    void runPendingStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void destroyPending();

    // Calls the frame hooks make each frame: one per listed component and
    // hook. Components that wrote no frame hook add nothing.
    size_t frameHookCalls() const;

    // Destroys at once every object not kept across loads (scene change).
    void destroyAllExceptKept();
    // Destroys at once every object (shutdown).
    void destroyAll();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    using HookList = Component::HookList;

    void attach(GameObject& object, std::unique_ptr<Component> component, uint8_t frameHooks);
    void onParentChanged(GameObject& object, bool wasRoot);
    void refreshActivity(GameObject& object);
    // After the component's own enabled flag changed.
    void refreshComponent(Component& component);
    bool updateActiveFlags(GameObject& object);
    void syncHooks(GameObject& object);
    void syncComponent(Component& component);
    void releaseHold();

    void enlist(Component& component);
    void delist(Component& component);
    void addToList(HookList list, Component& component);
    void removeFromList(HookList list, Component& component);
    void runList(HookList list, void (Component::*hook)());
    void compactLists();

    void destroyNow(GameObject& object);
    void destroyNow(Component& component);
    void markDestroying(GameObject& object);
    void runDestroyHooks(GameObject& object);
    void deleteTree(GameObject& object);

    Scheduler& scheduler_;
    Services services_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::array<std::vector<Component*>, Component::kHookListCount> lists_;
    std::array<size_t, Component::kHookListCount> holes_{};
    int holdDepth_ = 0;
    std::vector<Handle<GameObject>> held_;
    std::vector<Handle<GameObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
};

}  // namespace engine
