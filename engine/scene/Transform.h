#pragma once

#include <glm/mat4x4.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;

// Whether a rotation or a translation is given in the object's own axes or
// in world axes.
enum class Space : int32_t { Self, World };

// Placement of a scene object and its place in the hierarchy. Local values
// are relative to the parent; world values are derived and cached.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: top level). With
    // keepWorldPlacement the object stays where it is in the world.
    void setParent(Transform* parent, bool keepWorldPlacement = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform& child(size_t index) const { return *children_[index]; }
    // A descendant by name ("Child") or path ("Child/Grandchild"), active or
    // not; nullptr when there is none.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    // Local placement
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& position);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& rotation);
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& scale);

    // World placement
    Vec3 position() const;
    void setPosition(const Vec3& position);
    Quat rotation() const;
    void setRotation(const Quat& rotation);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    // Scale in the world, ignoring any skew from rotated parents.
    Vec3 lossyScale() const;
    void setPositionAndRotation(const Vec3& position, const Quat& rotation);

    // Directions of the object's own axes in the world.
    Vec3 forward() const { return rotation() * kVec3Forward; }
    Vec3 right() const { return rotation() * kVec3Right; }
    Vec3 up() const { return rotation() * kVec3Up; }

    void translate(const Vec3& offset, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    // Turns the object so that forward points at `target`, with up as close
    // to `worldUp` as possible.
    void lookAt(const Vec3& target, const Vec3& worldUp = kVec3Up);

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& localPoint) const;
    Vec3 inverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 transformDirection(const Vec3& localDirection) const { return rotation() * localDirection; }
    Vec3 inverseTransformDirection(const Vec3& worldDirection) const {
        return glm::inverse(rotation()) * worldDirection;
    }

private:
    friend class World;

    void markWorldDirty();
    void detachFromParent();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    // A dirty transform has dirty descendants, so marking can stop early.
    mutable bool worldDirty_ = true;
};

// A weak reference to a transform: a transform is part of its scene object,
// so the reference holds the object and reads as none once it is destroyed.
template <>
class Handle<Transform> {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(Transform* target);
    Handle(Transform& target);

    // The target, or nullptr when there is none.
    Transform* get() const;
    Transform* operator->() const {
        Transform* target = get();
        assert(target && "dereferenced a handle whose target is gone");
        return target;
    }
    Transform& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { object_.reset(); }
    ObjectId id() const { return object_.id(); }

    bool operator==(const Handle& other) const { return object_ == other.object_; }
    bool operator==(const Transform* target) const { return get() == target; }

private:
    Handle<GameObject> object_;
};

}  // namespace engine
