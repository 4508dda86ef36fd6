/*
 * Stores each object's placement relative to its parent and derives the world placement on demand.
 * The local setters mark the cached matrix dirty down the tree, and localToWorldMatrix rebuilds
 * it, parents first, when somebody asks. World setters convert into the parent's space and go
 * through the local setters. A change of parent is also reported to the World, which keeps the
 * list of roots and the activity flags in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

// Does nothing when the parent is unchanged, or when the new one is this transform or lies below
// it, which would close a loop in the hierarchy.
void Transform::setParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) {
        return;
    }
    // The world values must be read before detaching, since they depend on the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasRoot = parent_ == nullptr;

    detachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (keepWorldPlacement) {
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // A parent squashed flat cannot be divided out; the scale stays.
        if (parentScale.x != 0.0f && parentScale.y != 0.0f && parentScale.z != 0.0f) {
            // The parent's scale is divided out per axis: a world scale of 2 under a parent of 4
            // becomes a local 0.5.
            localScale_ = worldScale / parentScale;
        }
        localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
    }
    markWorldDirty();
    // Last, so that hooks run by a change of activity see the final placement.
    owner_.world().onParentChanged(owner_, wasRoot);
}

// Only unlinks the two sides. The caller has to mark the matrix dirty or update the world's roots
// where that matters.
void Transform::detachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

// Each path segment names a direct child. "Turret/Barrel" first looks for "Turret" here, then for
// "Barrel" among its children. The first child with a matching name is followed, and later
// siblings of that name are not tried. An empty path gives nullptr.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->owner_.name() == name) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// True at any depth below the ancestor, but false for the transform itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return *t;
}

void Transform::setLocalPosition(const Vec3& position) {
    localPosition_ = position;
    markWorldDirty();
}

void Transform::setLocalRotation(const Quat& rotation) {
    // Normalizing keeps rounding errors from building up over many small turns.
    localRotation_ = glm::normalize(rotation);
    markWorldDirty();
}

void Transform::setLocalScale(const Vec3& scale) {
    localScale_ = scale;
    markWorldDirty();
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::setPosition(const Vec3& position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

// Multiplied up the parent chain rather than taken from the matrix, whose axes also carry scale.
Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPositionAndRotation(const Vec3& position, const Quat& rotation) {
    setRotation(rotation);
    // The position is converted by the parent's matrix alone, so the rotation just set does not
    // affect it.
    setPosition(position);
}

void Transform::translate(const Vec3& offset, Space space) {
    // A Self offset is turned but not scaled, so an offset of length 1 moves the object 1 world
    // unit at any scale.
    setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    const Quat turn = quatFromAxisAngle(axis, degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat turn = quatFromEuler(eulerDegrees);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 direction = target - position();
    // With the target practically at the object's position there is no direction to face, so the
    // rotation stays.
    if (glm::length(direction) > 1e-6f) {
        setRotation(quatLookRotation(direction, worldUp));
    }
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

// Inverted anew on each call, so fetch it once when converting many points. A zero scale here or
// in a parent leaves no inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::transformPoint(const Vec3& localPoint) const {
    return Vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& worldPoint) const {
    return Vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

void Transform::markWorldDirty() {
    // Stopping here is sound because rebuilding a child's matrix rebuilds its ancestors too, so
    // nothing below a dirty transform is clean.
    if (worldDirty_) {
        return;
    }
    worldDirty_ = true;
    for (Transform* child : children_) {
        child->markWorldDirty();
    }
}

Handle<Transform>::Handle(Transform* target)
    : object_(target ? &target->gameObject() : nullptr) {}

Handle<Transform>::Handle(Transform& target) : object_(target.gameObject()) {}

Transform* Handle<Transform>::get() const {
    GameObject* object = object_.get();
    return object ? &object->transform() : nullptr;
}

}  // namespace engine
