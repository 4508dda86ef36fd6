/*
 * Hands activity changes and new components to the world, and handles layer checks and message
 * delivery itself.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int32_t layer) {
    // A refused layer leaves the old one in place.
    if (layer < 0 || layer > 31) {
        Log::error("layer " + std::to_string(layer) + " of \"" + name_ + "\" is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    // Setting the same value again does not reach the world.
    if (activeSelf_ != active) {
        activeSelf_ = active;
        world_.refreshActivity(*this);
    }
}

void GameObject::attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    world_.attach(*this, std::move(component), frameHooks);
}

bool GameObject::sendMessage(std::string_view operation, std::string_view argument) {
    bool received = false;
    // An operation can add components: walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The call stands left of the || so that later components still get the message after one
        // has received it.
        received = components_[i]->callOperation(operation, argument) || received;
    }
    return received;
}

}  // namespace engine
