#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EngineObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

// An object of the scene: a name, a tag, a collision layer, an active flag,
// a transform and the components that give it behaviour. Made and destroyed
// through its World, never with new or delete.
class GameObject : public EngineObject {
public:
    ~GameObject();

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Collision layer, 0..31; other values are refused with a log line.
    int32_t layer() const { return layer_; }
    void setLayer(int32_t layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // True from the moment destruction was asked for.
    bool isPendingDestroy() const { return destroyRequested_; }

    // Adds a component built from `args`. On an object that is active in the
    // hierarchy its awake and onEnable run before this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Searches this object, then its descendants depth first; inactive
    // objects only with includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors; inactive objects only with
    // includeInactive.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;

    size_t componentCount() const { return components_.size(); }
    Component& component(size_t index) const { return *components_[index]; }

    // Runs the named operation on every component that defines it; false
    // when none does.
    bool sendMessage(std::string_view operation, std::string_view argument = {});

private:
    friend class World;
    friend class Transform;

    GameObject(World& world, std::string name);
    void attach(std::unique_ptr<Component> component, uint8_t frameHooks);

    // Visits matches depth first until `visit` returns false; false then.
    template <class T, class Visit>
    bool forEachInChildren(bool includeInactive, Visit&& visit) const;

    World& world_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keptAcrossLoads_ = false;
    bool destroying_ = false;
    bool destroyRequested_ = false;
    size_t worldIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    attach(std::move(component), Component::frameHooksOf<T>());
    return result;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T, class Visit>
bool GameObject::forEachInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return true;
    }
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !visit(match)) {
            return false;
        }
    }
    for (const Transform* child : transform_.children()) {
        if (!child->gameObject().forEachInChildren<T>(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    forEachInChildren<T>(includeInactive, [&](T* match) {
        found = match;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    forEachInChildren<T>(includeInactive, [&](T* match) {
        result.push_back(match);
        return true;
    });
    return result;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!includeInactive && !object.activeInHierarchy_) {
            continue;
        }
        if (T* match = object.getComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

}  // namespace engine
