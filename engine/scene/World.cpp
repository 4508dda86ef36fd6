/*
 * Owns the scene objects, decides which components are live and calls their hooks. A change of
 * activity, parent or component first updates the flags and then reaches syncComponent, which runs
 * awake, onEnable or onDisable and enters or removes the component in the per-phase lists that the
 * frame functions walk. An ActivationHold delays those hooks until a tree is complete. Public
 * destroy calls only queue their target, and destroyPending carries them out. A removed list entry
 * becomes an empty slot, so walks by index stay valid until compactLists closes the gaps.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Scheduler.h"

// Sections: objects | destruction | activity and hooks | frame phases
namespace engine {

World::World(Scheduler& scheduler) : scheduler_(scheduler) {}

// This still runs hooks and calls the scheduler for each component, so the scheduler must outlive
// the world.
World::~World() { destroyAll(); }

// --- objects ---------------------------------------------------------------

GameObject& World::createObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    // Remembering the index lets deleteTree remove the object without a search.
    object.worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        // Linked directly instead of through setParent, so the local placement stays as
        // constructed, relative to the parent, and onParentChanged is not called.
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
    } else {
        roots_.push_back(&object);
    }
    updateActiveFlags(object);
    return object;
}

GameObject& World::instantiate(const Template& source, Transform* parent) {
    // Hooks of the components the builder adds wait until this hold ends, on return. Inside an
    // outer hold they wait for that one.
    ActivationHold hold(*this);
    GameObject& root = createObject(source.name() + "(Clone)", parent);
    // Listed before anything the builder adds, so the hooks run from the root downwards whatever
    // order the builder worked in.
    held_.push_back(root);
    source.build(root);
    return root;
}

namespace {

// Depth first through active objects only.
GameObject* findActive(GameObject& object, std::string_view first, std::string_view rest,
                       bool isPath) {
    // An inactive object hides its whole subtree from the search.
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == first) {
        if (!isPath) {
            return &object;
        }
        // For "Ship/Gun", "Ship" may be at any depth, but "Gun" must be its direct child. When
        // that fails or the match is inactive, the search goes on below this object.
        Transform* match = object.transform().find(rest);
        if (match && match->gameObject().activeInHierarchy()) {
            return &match->gameObject();
        }
    }
    for (Transform* child : object.transform().children()) {
        if (GameObject* found = findActive(child->gameObject(), first, rest, isPath)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* World::find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    const bool isPath = slash != std::string_view::npos;
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = isPath ? nameOrPath.substr(slash + 1) : std::string_view{};
    for (GameObject* root : roots_) {
        if (GameObject* found = findActive(*root, first, rest, isPath)) {
            return found;
        }
    }
    return nullptr;
}

void World::keepAcrossLoads(GameObject& object) {
    // The flag goes on the root because destroyAllExceptKept checks roots only; the whole tree is
    // kept with it.
    object.transform_.root().gameObject().keptAcrossLoads_ = true;
}

// Takes ownership of the component. With no hold and an active object, awake runs before this
// returns, and onEnable too if the component is enabled.
void World::attach(GameObject& object, std::unique_ptr<Component> component,
                   uint8_t frameHooks) {
    Component& added = *component;
    added.gameObject_ = &object;
    added.frameHooks_ = frameHooks;
    object.components_.push_back(std::move(component));
    if (holdDepth_ > 0) {
        held_.push_back(object);
    } else {
        syncComponent(added);
    }
}

void World::onParentChanged(GameObject& object, bool wasRoot) {
    const bool isRoot = object.transform_.parent_ == nullptr;
    if (wasRoot && !isRoot) {
        std::erase(roots_, &object);
        // Below a parent, the new root's flag decides whether the object survives a load.
        object.keptAcrossLoads_ = false;
    } else if (!wasRoot && isRoot) {
        roots_.push_back(&object);
    }
    refreshActivity(object);
}

// --- destruction -----------------------------------------------------------

void World::destroy(GameObject& object) {
    // The object stays alive and keeps getting its hooks until destroyPending; asking twice queues
    // it once.
    if (!object.destroyRequested_) {
        object.destroyRequested_ = true;
        pendingObjects_.push_back(object);
    }
}

void World::destroy(Component& component) {
    if (!component.destroyRequested_) {
        component.destroyRequested_ = true;
        pendingComponents_.push_back(component);
    }
}

void World::destroyPending() {
    // Destroy hooks may ask for more destruction: the lists can grow.
    for (size_t i = 0; i < pendingComponents_.size(); ++i) {
        // The queue holds weak handles, so a target already destroyed along with its parent reads
        // as nullptr and is skipped.
        if (Component* component = pendingComponents_[i].get()) {
            destroyNow(*component);
        }
    }
    for (size_t i = 0; i < pendingObjects_.size(); ++i) {
        if (GameObject* object = pendingObjects_[i].get()) {
            destroyNow(*object);
        }
        // Components queued by this object's destroy hooks go before the next object does. Those
        // handled earlier read as nullptr, so starting from 0 again does no harm.
        for (size_t j = 0; j < pendingComponents_.size(); ++j) {
            if (Component* component = pendingComponents_[j].get()) {
                destroyNow(*component);
            }
        }
    }
    pendingObjects_.clear();
    pendingComponents_.clear();
    compactLists();
}

void World::destroyAllExceptKept() {
    // A copy, because destroyNow removes each root from roots_.
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) {
        if (!root->keptAcrossLoads_) {
            destroyNow(*root);
        }
    }
    compactLists();
}

void World::destroyAll() {
    // Destroy hooks may make new objects; they go too.
    while (!roots_.empty()) {
        const std::vector<GameObject*> roots = roots_;
        for (GameObject* root : roots) {
            destroyNow(*root);
        }
    }
    pendingObjects_.clear();
    pendingComponents_.clear();
    compactLists();
}

// The order matters: mark the whole tree, let onDisable run, then onDestroy, and only then unlink
// and free. That way destroy hooks can still reach their parent and siblings.
void World::destroyNow(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    markDestroying(object);
    // The destroying mark makes the tree count as inactive, so with no hold in force this disables
    // its live components and takes them off the frame lists.
    refreshActivity(object);
    runDestroyHooks(object);
    if (object.transform_.parent_) {
        object.transform_.detachFromParent();
    } else {
        std::erase(roots_, &object);
    }
    deleteTree(object);
}

void World::destroyNow(Component& component) {
    if (component.destroying_) {
        return;
    }
    // Set before syncing, so that syncComponent sees the component as unwanted and disables it.
    component.destroying_ = true;
    syncComponent(component);
    // A component that was never awakened gets no onDestroy.
    if (component.awakened_) {
        component.onDestroy();
    }
    scheduler_.forget(component);
    // Erasing the owning pointer frees the component; the reference must not be used after this.
    std::erase_if(component.gameObject_->components_,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void World::markDestroying(GameObject& object) {
    object.destroying_ = true;
    for (Transform* child : object.transform_.children_) {
        markDestroying(child->gameObject());
    }
}

void World::runDestroyHooks(GameObject& object) {
    // Walks by index because a hook may add components. Parents get onDestroy before their
    // children.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.awakened_ && !component.destroying_) {
            component.destroying_ = true;
            component.onDestroy();
        }
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        runDestroyHooks(object.transform_.children_[i]->gameObject());
    }
}

void World::deleteTree(GameObject& object) {
    auto& children = object.transform_.children_;
    while (!children.empty()) {
        Transform* child = children.back();
        children.pop_back();
        // The child is unlinked from both sides first, so it never points at a freed parent.
        child->parent_ = nullptr;
        deleteTree(child->gameObject());
    }
    for (const auto& component : object.components_) {
        scheduler_.forget(*component);
    }
    const size_t index = object.worldIndex_;
    assert(objects_[index].get() == &object);
    // Swap and pop: removing index 1 of 5 moves the object at 4 into slot 1 and corrects its
    // index. The order of objects_ therefore means nothing. The pop frees the object.
    std::swap(objects_[index], objects_.back());
    objects_[index]->worldIndex_ = index;
    objects_.pop_back();
}

// --- activity and hooks ----------------------------------------------------

World::ActivationHold::ActivationHold(World& world) : world_(world) { ++world_.holdDepth_; }

World::ActivationHold::~ActivationHold() {
    // Holds nest, and only the end of the outermost one runs the delayed hooks.
    if (--world_.holdDepth_ == 0) {
        world_.releaseHold();
    }
}

void World::releaseHold() {
    // Hooks run now may hold and release again; take the list first.
    std::vector<Handle<GameObject>> held;
    held.swap(held_);
    // An object can be listed several times; a repeated sync finds the components already in the
    // wanted state and calls nothing.
    for (const Handle<GameObject>& handle : held) {
        if (GameObject* object = handle.get()) {
            syncHooks(*object);
        }
    }
}

void World::refreshActivity(GameObject& object) {
    // The flags change at once even under a hold, so activeInHierarchy is already right; only the
    // hooks wait.
    const bool changed = updateActiveFlags(object);
    if (holdDepth_ > 0) {
        held_.push_back(object);
    } else if (changed) {
        syncHooks(object);
    }
}

void World::refreshComponent(Component& component) {
    if (holdDepth_ > 0) {
        held_.push_back(*component.gameObject_);
    } else {
        syncComponent(component);
    }
}

bool World::updateActiveFlags(GameObject& object) {
    const Transform* parent = object.transform_.parent_;
    const bool active = object.activeSelf_ && !object.destroying_ &&
                        (!parent || parent->gameObject().activeInHierarchy_);
    if (active == object.activeInHierarchy_) {
        return false;  // then nothing below changes either
    }
    // Set before visiting the children, since they read their parent's flag.
    object.activeInHierarchy_ = active;
    for (Transform* child : object.transform_.children_) {
        updateActiveFlags(child->gameObject());
    }
    return true;
}

void World::syncHooks(GameObject& object) {
    // Hooks can add components and children; walk by index.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        syncComponent(*object.components_[i]);
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        syncHooks(object.transform_.children_[i]->gameObject());
    }
}

// Compares the state a component should be in with the one it has and runs only the hooks that
// close the gap, so it can be called at any time and repeatedly.
void World::syncComponent(Component& component) {
    const GameObject& object = *component.gameObject_;
    // An active object is enough for awake; a disabled component is awakened too, but not enabled.
    if (object.activeInHierarchy_ && !component.awakened_ && !component.destroying_) {
        component.awakened_ = true;
        component.awake();
    }
    // awake may have changed anything: read the state afresh.
    const bool wanted = object.activeInHierarchy_ && component.enabled_ && !component.destroying_;
    if (wanted && !component.live_) {
        // The flag and the lists are updated before the hook, so a component that disables itself
        // in onEnable is properly taken out by the nested call.
        component.live_ = true;
        enlist(component);
        component.onEnable();
    } else if (!wanted && component.live_) {
        component.live_ = false;
        delist(component);
        component.onDisable();
    }
    // Disabling a component leaves its routines running; they stop only when its object is
    // inactive.
    if (!component.gameObject_->activeInHierarchy_ && component.routineCount_ > 0) {
        scheduler_.stopAll(component);
    }
}

void World::enlist(Component& component) {
    // Before its first start, a component waits in the start list alone. runPendingStarts enlists
    // it again afterwards for its frame hooks.
    if (!component.started_) {
        addToList(Component::kPendingStart, component);
        return;
    }
    for (HookList list : {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate}) {
        // Bit n of frameHooks_ stands for the list with number n.
        if (component.frameHooks_ & (1u << list)) {
            addToList(list, component);
        }
    }
}

void World::delist(Component& component) {
    for (size_t list = 0; list < Component::kHookListCount; ++list) {
        removeFromList(static_cast<HookList>(list), component);
    }
}

void World::addToList(HookList list, Component& component) {
    int32_t& slot = component.hookSlots_[list];
    // A negative slot means the component is not in the list, which makes a second add harmless.
    if (slot < 0) {
        slot = static_cast<int32_t>(lists_[list].size());
        lists_[list].push_back(&component);
    }
}

void World::removeFromList(HookList list, Component& component) {
    int32_t& slot = component.hookSlots_[list];
    if (slot >= 0) {
        // Emptied rather than erased: shifting the later entries during a walk would make it skip
        // one.
        lists_[list][static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        ++holes_[list];
    }
}

// Moves entries, so it must not run during a walk of the lists. With [A, empty, B], B moves to
// slot 1 and the size becomes 2; the order is kept.
void World::compactLists() {
    for (size_t list = 0; list < Component::kHookListCount; ++list) {
        if (holes_[list] == 0) {
            continue;
        }
        std::vector<Component*>& entries = lists_[list];
        size_t kept = 0;
        for (Component* component : entries) {
            if (component) {
                component->hookSlots_[list] = static_cast<int32_t>(kept);
                entries[kept++] = component;
            }
        }
        entries.resize(kept);
        holes_[list] = 0;
    }
}

// --- frame phases ----------------------------------------------------------

void World::runPendingStarts() {
    // A start can enable more components; they start in this same pass.
    std::vector<Component*>& pending = lists_[Component::kPendingStart];
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* component = pending[i];
        if (!component) {
            continue;
        }
        // Taken out before start runs, so that disabling the component inside start does not touch
        // this slot.
        pending[i] = nullptr;
        component->hookSlots_[Component::kPendingStart] = -1;
        component->started_ = true;
        component->start();
        // A component that start disabled is enlisted later, when syncComponent enables it again.
        if (component->live_) {
            enlist(*component);
        }
    }
    pending.clear();
    holes_[Component::kPendingStart] = 0;
}

void World::runList(HookList list, void (Component::*hook)()) {
    // Components enabled during the walk are appended and wait for the next frame.
    std::vector<Component*>& entries = lists_[list];
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        // The slot is read when its turn comes, so a component disabled earlier in the walk is not
        // called.
        if (Component* component = entries[i]) {
            (component->*hook)();
        }
    }
}

size_t World::frameHookCalls() const {
    size_t calls = 0;
    for (HookList list : {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate}) {
        // Empty slots are not calls: 10 entries with 2 holes count as 8.
        calls += lists_[list].size() - holes_[list];
    }
    return calls;
}

void World::runFixedUpdate() { runList(Component::kFixedUpdate, &Component::fixedUpdate); }
void World::runUpdate() { runList(Component::kUpdate, &Component::update); }
void World::runLateUpdate() { runList(Component::kLateUpdate, &Component::lateUpdate); }

}  // namespace engine
