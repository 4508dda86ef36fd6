/*
 * Puts a shape into the Bullet world and takes it out again, either as part of the object's live
 * Rigidbody or as a collision object of its own. Joining builds the shape for the current scale
 * and then picks one of the two ways; leaving undoes whichever was taken. A set physics_ marks a
 * collider that is in the world, and most changes do nothing to Bullet without it. A standalone
 * collider remembers the matrix and layer it last gave Bullet, and syncing compares them with the
 * object's.
 */
#include "engine/physics/Collider.h"

#include <cassert>
#include <glm/common.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletAccess.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletOwner.h"
#include "engine/physics/detail/ContactEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet cannot work with a shape squashed flat.
constexpr float kSmallestScale = 1e-4f;

// The live Rigidbody on the object, if it has taken its place in the world.
Rigidbody* liveBodyOn(const GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* body = dynamic_cast<Rigidbody*>(&object.component(i));
        if (body && body->isActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

}  // namespace

// Mirrored and flattened axes still give a usable size: a lossy scale of (-2, 0, 1) becomes (2,
// 0.0001, 1).
Vec3 Collider::shapeScaleOf(const Transform& transform) {
    return glm::max(glm::abs(transform.lossyScale()), Vec3(kSmallestScale));
}

Collider::~Collider() {
    assert(!physics_ && "a collider leaves the world before it goes");
    // The world still counts this collider as inside some volumes, so it has to forget it before
    // the memory goes.
    if (heldBy_) {
        heldBy_->contacts().drop(*this);
    }
}

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    if (trigger && isCharacterController()) {
        Log::warning("the character controller of \"" + gameObject().name() +
                     "\" cannot be a trigger");
        return;
    }
    // Body membership, collision flags and ray group are all chosen on joining, so the switch
    // happens outside the world.
    const bool inWorld = physics_ != nullptr;
    leave();
    isTrigger_ = trigger;
    if (inWorld) {
        join();
    }
}

void Collider::onEnable() {
    join();
}

void Collider::onDisable() {
    leave();
}

void Collider::join() {
    PhysicsWorld* physics = services().find<PhysicsWorld>();
    if (!physics) {
        Log::error("collider of \"" + gameObject().name() + "\" has no physics world to join");
        return;
    }
    // On failure physics_ stays null, which makes a later leave() do nothing.
    if (!buildShape(shapeScaleOf(transform()))) {
        return;
    }
    // Set before the branches below, since addStandalone() reaches the world through it.
    physics_ = physics;
    Rigidbody* body = liveBodyOn(gameObject());
    if (body && wantsBody()) {
        body->attach(*this);
    } else {
        addStandalone();
    }
    // Only a collider that left while inside a volume has heldBy_ set; it is cleared as the world
    // takes the collider back.
    if (heldBy_) {
        std::exchange(heldBy_, nullptr)->contacts().comeBack(*this);
    }
}

void Collider::leave() {
    if (!physics_) {
        return;
    }
    if (physics_->contacts().leave(*this)) {
        heldBy_ = physics_;
    }
    if (body_) {
        body_->detach(*this);
    } else {
        removeStandalone();
    }
    // Cleared last, because removeStandalone() still needs the world.
    physics_ = nullptr;
}

// A solid shape that cannot be dynamic stands alone even beside a live body; configureStandalone()
// then makes it kinematic.
bool Collider::wantsBody() const {
    return !isTrigger_ && !isCharacterController() && canBeDynamic();
}

void Collider::shapeChanged() {
    // The next build makes a new shape, whatever the scale.
    shapeScale_ = Vec3(0.0f);
    if (!physics_) {
        return;
    }
    if (body_) {
        body_->rebuild();
    } else if (standaloneSlot_ >= 0) {
        refreshStandalone();
    }
}

bool Collider::buildShape(const Vec3& scale) {
    // The zero scale left by shapeChanged() never matches here, as shapeScaleOf() yields at least
    // kSmallestScale on each axis.
    if (shape_ && scale == shapeScale_) {
        return true;
    }
    shape_ = makeShape(scale);
    shapeScale_ = scale;
    return shape_ != nullptr;
}

int32_t Collider::rayGroup() const {
    // Layer 3 gives group 8. A trigger gets no bit at all, so no ray mask can select it.
    return isTrigger_ ? 0 : static_cast<int32_t>(1u << gameObject().layer());
}

void Collider::worldPlacement(btTransform& placement) const {
    const Transform& t = transform();
    const Vec3 position = Vec3(t.localToWorldMatrix() * glm::vec4(center(), 1.0f));
    placement =
        toBullet(position, isCharacterController() ? Quat(1.0f, 0.0f, 0.0f, 0.0f) : t.rotation());
}

// --- standing alone --------------------------------------------------------

void Collider::configureStandalone() {
    // The object outlives leaving the world and is reused on the next join, so its owner is set
    // only once.
    if (!object_) {
        object_ = std::make_unique<btCollisionObject>();
        setOwner(*object_, *this);
    }
    object_->setCollisionShape(shape_.get());
    // Anything that can move is kinematic to Bullet: it takes part in
    // trigger pairs and is never put to sleep.
    const bool moves = isCharacterController() || liveBodyOn(gameObject()) != nullptr;
    int flags =
        moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (isTrigger_) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object_->setCollisionFlags(flags);
    object_->forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    btTransform placement;
    worldPlacement(placement);
    object_->setWorldTransform(placement);
    object_->setInterpolationWorldTransform(placement);
    syncedPlacement_ = transform().localToWorldMatrix();
    syncedLayer_ = gameObject().layer();
}

void Collider::addStandalone() {
    configureStandalone();
    physics_->addStandalone(*this, *object_, rayGroup());
}

void Collider::removeStandalone() {
    if (standaloneSlot_ >= 0) {
        physics_->removeStandalone(*this, *object_);
    }
}

void Collider::refreshStandalone() {
    btDiscreteDynamicsWorld& bullet = bulletWorld(*physics_);
    // Out of Bullet first: buildShape() may free the old shape, which the object points to until
    // configureStandalone() gives it the new one.
    bullet.removeCollisionObject(object_.get());
    [[maybe_unused]] const bool built = buildShape(shapeScaleOf(transform()));
    assert(built && "shape data are checked when they are set");
    configureStandalone();
    bullet.addCollisionObject(object_.get(), rayGroup(), -1);
}

void Collider::placeStandalone() {
    btTransform placement;
    worldPlacement(placement);
    object_->setWorldTransform(placement);
    // Bullet's bounds follow at once, so queries before the next step find the collider in its new
    // place.
    bulletWorld(*physics_).updateSingleAabb(object_.get());
    syncedPlacement_ = transform().localToWorldMatrix();
}

void Collider::syncStandalone() {
    if (transform().localToWorldMatrix() != syncedPlacement_) {
        // A new scale needs a new shape. The refresh also records the layer and applies its group,
        // so nothing is left to do after it.
        if (shapeScaleOf(transform()) != shapeScale_) {
            refreshStandalone();
            return;
        }
        placeStandalone();
    }
    if (gameObject().layer() != syncedLayer_ && object_->getBroadphaseHandle()) {
        syncedLayer_ = gameObject().layer();
        // A layer change alone is written straight into the broadphase proxy, without taking the
        // object out and adding it again.
        object_->getBroadphaseHandle()->m_collisionFilterGroup = rayGroup();
    }
}

// --- triangles -------------------------------------------------------------

void Collider::appendLocalTriangles(std::vector<Vec3>&, std::vector<uint32_t>&) const {}

void Collider::appendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const {
    // Vertices already in the list are in world space; only those appended from here on are
    // transformed. With 8 present, a box adds and converts 8 to 15.
    const size_t first = vertices.size();
    appendLocalTriangles(vertices, indices);
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    for (size_t i = first; i < vertices.size(); ++i) {
        vertices[i] = Vec3(toWorld * glm::vec4(vertices[i], 1.0f));
    }
}

}  // namespace engine
