/*
 * Ties a game object's transform to one Bullet body whose shape is put together from the object's
 * solid colliders. Changes of parts, mass, kinematic state or scale all end in rebuild(), which
 * takes the body out of Bullet, sets it up anew and puts it back. Around each step syncToBullet()
 * passes on what game code moved and syncFromBullet() writes the result to the transform;
 * syncedPlacement_ is how the two tell a move by game code from the body's own motion.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletAccess.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletOwner.h"
#include "engine/physics/detail/ContactEvents.h"

namespace engine {

namespace {

// Radius of the sphere a body wears while it has no colliders; being above zero, it still gives
// rebuild() a usable inertia.
constexpr float kPlaceholderRadius = 0.01f;
// Share of the body's thickness that the swept sphere of continuous
// collision detection covers: it must fit inside the body.
constexpr float kSweptShare = 0.8f;

}  // namespace

Rigidbody::Rigidbody() : placeholder_(std::make_unique<btSphereShape>(kPlaceholderRadius)) {
    // No motion state is passed: placeBody() and syncFromBullet() write and read the world
    // transform directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, placeholder_.get());
    body_ = std::make_unique<btRigidBody>(info);
    setOwner(*body_, *this);
}

Rigidbody::~Rigidbody() {
    assert(!physics_ && "a body leaves the world before it goes");
}

// --- settings --------------------------------------------------------------

void Rigidbody::setMass(float kilograms) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(kilograms > 0.0f)) {
        Log::warning("mass " + std::to_string(kilograms) + " of \"" + gameObject().name() +
                     "\" is refused: it must be above 0");
        return;
    }
    mass_ = kilograms;
    // Outside the world only the value is kept; the rebuild() in onEnable() applies it.
    if (physics_) {
        rebuild();
    }
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    applySettings();
}

void Rigidbody::setDrag(float drag) {
    // NaN ends up as 0 like a negative drag, because std::max returns its first argument when the
    // comparison fails.
    drag_ = std::max(0.0f, drag);
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == isKinematic_) {
        return;
    }
    isKinematic_ = kinematic;
    if (physics_) {
        rebuild();
    }
}

// The flag is needed besides the gravity value: without it Bullet would give a dynamic body the
// world's gravity again whenever the body is added.
void Rigidbody::applySettings() {
    const bool falls = useGravity_ && !isKinematic_;
    int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!falls) {
        flags |= BT_DISABLE_WORLD_GRAVITY;
    }
    body_->setFlags(flags);
    body_->setGravity(falls && physics_ ? bulletWorld(*physics_).getGravity() : btVector3(0, 0, 0));
}

Vec3 Rigidbody::velocity() const {
    return toGame(body_->getLinearVelocity());
}

void Rigidbody::setVelocity(const Vec3& velocity) {
    body_->setLinearVelocity(toBullet(velocity));
}

Vec3 Rigidbody::angularVelocity() const {
    return toGame(body_->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const Vec3& velocity) {
    body_->setAngularVelocity(toBullet(velocity));
}

// Bullet gathers forces and clears them after the step, so a lasting push must be added every
// step. An impulse instead changes the velocity at once, by impulse / mass.
void Rigidbody::addForce(const Vec3& force) {
    body_->applyCentralForce(toBullet(force));
}

void Rigidbody::addImpulse(const Vec3& impulse) {
    body_->applyCentralImpulse(toBullet(impulse));
}

// --- in and out of the world -----------------------------------------------

void Rigidbody::onEnable() {
    physics_ = services().find<PhysicsWorld>();
    if (!physics_) {
        Log::error("rigid body of \"" + gameObject().name() + "\" has no physics world to join");
        return;
    }
    physics_->listBody(*this);
    // Forces gathered while the body was out of the world would otherwise all act in its first
    // step.
    body_->clearForces();
    // The object's solid colliders that are already in the world become the
    // body's shape.
    GameObject& object = gameObject();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(&object.component(i));
        if (collider && collider->physics_ && !collider->body_ && collider->wantsBody()) {
            // A collider is in Bullet either on its own or as a part of a body, so it gives up its
            // own object before it joins parts_.
            collider->removeStandalone();
            collider->body_ = this;
            parts_.push_back(collider);
        }
    }
    rebuild();
    refreshStandaloneColliders();
}

void Rigidbody::onDisable() {
    if (!physics_) {
        return;
    }
    if (inWorld_) {
        bulletWorld(*physics_).removeRigidBody(body_.get());
        inWorld_ = false;
    }
    physics_->unlistBody(*this);
    std::vector<Collider*> parts;
    parts.swap(parts_);
    // Bullet holds a bare pointer to the shape, so the body must let go of the compound before
    // that is freed.
    body_->setCollisionShape(placeholder_.get());
    setSoleCollider(*body_, nullptr);
    compound_.reset();
    // Colliders that stay (only the body went) stand alone again.
    const bool objectStays = gameObject().activeInHierarchy();
    for (Collider* part : parts) {
        physics_->contacts().endCollisions(*part);
        part->body_ = nullptr;
        if (objectStays && part->isActiveAndEnabled()) {
            part->addStandalone();
        }
    }
    // Cleared only after the loop, which still reaches the contacts through it; the destructor
    // asserts that it is null.
    physics_ = nullptr;
    if (objectStays) {
        refreshStandaloneColliders();
    }
}

void Rigidbody::attach(Collider& collider) {
    assert(!collider.body_);
    collider.body_ = this;
    parts_.push_back(&collider);
    rebuild();
}

void Rigidbody::detach(Collider& collider) {
    assert(collider.body_ == this);
    collider.body_ = nullptr;
    std::erase(parts_, &collider);
    rebuild();
}

void Rigidbody::refreshStandaloneColliders() {
    GameObject& object = gameObject();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(&object.component(i));
        if (collider && collider->standaloneSlot_ >= 0) {
            collider->refreshStandalone();
        }
    }
}

// Requires physics_ to be set, as it is dereferenced at once. The body is out of the world while
// it changes because Bullet reads its shape, flags and group when it is added.
void Rigidbody::rebuild() {
    btDiscreteDynamicsWorld& bullet = bulletWorld(*physics_);
    if (inWorld_) {
        bullet.removeRigidBody(body_.get());
        inWorld_ = false;
    }
    const Vec3 scale = Collider::shapeScaleOf(transform());
    // The centre is placed with the signed scale so that a mirrored object mirrors it too: a
    // centre at x = 1 under a scale of -2 lands at x = -2.
    const Vec3 signedScale = transform().lossyScale();
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts_.size()));
    for (Collider* part : parts_) {
        part->buildShape(scale);
        compound->addChildShape(
            btTransform(btQuaternion::getIdentity(), toBullet(part->center() * signedScale)),
            part->shape_.get());
    }
    const bool shapeless = parts_.empty();
    // Bullet sweeps only convex shapes for continuous detection, and a
    // compound is never convex: a body of one centred collider uses its shape.
    // So does a kinematic body of one collider anywhere, placed by its centre
    // (it is never read back), which spares every pair of it the compound's
    // narrow phase.
    const bool single =
        parts_.size() == 1 && (isKinematic_ || parts_.front()->center() == Vec3(0.0f));
    // Compound children carry their own offsets, so only a single shape needs one here: centre (0,
    // 1, 0) at scale 2 gives (0, 2, 0). For a dynamic body it is always zero.
    shapeOffset_ = single ? parts_.front()->center() * signedScale : Vec3(0.0f);
    btCollisionShape* shape = shapeless ? placeholder_.get()
                              : single  ? parts_.front()->shape_.get()
                                        : compound.get();
    body_->setCollisionShape(shape);
    setSoleCollider(*body_, parts_.size() == 1 ? parts_.front() : nullptr);
    // The old compound is freed here, after the body has switched to its new shape. Moving the
    // pointer leaves `shape` valid, since the object itself stays where it is.
    compound_ = std::move(compound);

    const float mass = isKinematic_ ? 0.0f : mass_;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (mass > 0.0f) {
        shape->calculateLocalInertia(mass, inertia);
    }
    body_->setMassProps(mass, inertia);
    body_->updateInertiaTensor();
    // Read after setMassProps(), which marks a body of zero mass as static; a kinematic body must
    // lose that flag again here.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    // A body without colliders still moves, but nothing meets it.
    if (shapeless) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body_->setCollisionFlags(flags);
    // The body never falls asleep, so velocities and forces set by game code act without waking it
    // first.
    body_->forceActivationState(DISABLE_DEACTIVATION);

    btVector3 low, high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    // For bounds of 1 by 2 by 0.4 this is 0.2: sweeping starts once a step moves the body by more
    // than 0.2, with a sphere of radius 0.16. A threshold of 0 turns sweeping off.
    const float halfThickness = 0.5f * std::min({size.x(), size.y(), size.z()});
    body_->setCcdMotionThreshold(shapeless ? 0.0f : halfThickness);
    body_->setCcdSweptSphereRadius(kSweptShare * halfThickness);
    applySettings();

    // If the body is rebuilt while its object is inactive it stays out of Bullet, and both sync
    // methods skip it.
    if (isActiveAndEnabled() && gameObject().activeInHierarchy()) {
        // Placed before it is added, because Bullet computes the broadphase bounds on entry from
        // the current transform.
        placeBody(true);
        syncedLayer_ = gameObject().layer();
        // Layer 3 gives group 8. The unsigned 1 keeps the shift for layer 31 from overflowing, and
        // group 0 matches no ray's mask.
        const int32_t group = shapeless ? 0 : static_cast<int32_t>(1u << syncedLayer_);
        bullet.addRigidBody(body_.get(), group, -1);
        inWorld_ = true;
    }
}

void Rigidbody::placeBody(bool jump) {
    btTransform placement = toBullet(transform().position(), transform().rotation());
    // Transforming the offset turns it with the object: (0, 2, 0) on an unrotated object at (5, 0,
    // 0) puts the body at (5, 2, 0).
    placement.setOrigin(placement * toBullet(shapeOffset_));
    body_->setWorldTransform(placement);
    // A move by game code is a jump for a dynamic body, not a motion to sweep;
    // a moving kinematic body keeps its last placement, so Bullet sees its
    // velocity.
    if (jump || !isKinematic_) {
        body_->setInterpolationWorldTransform(placement);
    }
    syncedPlacement_ = transform().localToWorldMatrix();
}

// --- the step --------------------------------------------------------------

void Rigidbody::syncToBullet(float seconds) {
    if (!inWorld_) {
        return;
    }
    if (transform().localToWorldMatrix() != syncedPlacement_) {
        const Vec3 scale = Collider::shapeScaleOf(transform());
        const bool rescaled = std::any_of(parts_.begin(), parts_.end(), [&](Collider* part) {
            return part->shapeScale_ != scale;
        });
        if (rescaled) {
            rebuild();
        } else {
            placeBody(false);
            bulletWorld(*physics_).updateSingleAabb(body_.get());
        }
    }
    // A body without parts has to keep group 0, so its layer is not passed on. Writing to the
    // proxy is enough, as the world's pair filter does not look at groups.
    if (gameObject().layer() != syncedLayer_ && !parts_.empty()) {
        syncedLayer_ = gameObject().layer();
        body_->getBroadphaseHandle()->m_collisionFilterGroup =
            static_cast<int32_t>(1u << syncedLayer_);
    }
    if (!isKinematic_ && drag_ > 0.0f) {
        // Dividing can never reverse the motion, however large the drag: at drag 2 and a step of
        // 0.02 s, a speed of 10 becomes 10 / 1.04, about 9.6.
        body_->setLinearVelocity(body_->getLinearVelocity() / (1.0f + drag_ * seconds));
    }
}

void Rigidbody::syncFromBullet() {
    // A kinematic body is placed by game code alone, so nothing is read back.
    if (!inWorld_ || isKinematic_) {
        return;
    }
    const btTransform& placement = body_->getWorldTransform();
    transform().setPositionAndRotation(toGame(placement.getOrigin()),
                                       toGame(placement.getRotation()));
    // Taken from the transform rather than from Bullet, so that rounding in the conversion does
    // not look like a move by game code in the exact comparison of the next step.
    syncedPlacement_ = transform().localToWorldMatrix();
}

}  // namespace engine
