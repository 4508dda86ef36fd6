#include "engine/physics/detail/ContactEvents.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletOwner.h"
#include "engine/scene/detail/ComponentHooks.h"

namespace engine {

namespace {

// Solid shapes this close count as touching: Bullet keeps resting bodies a
// hair apart, and predicted contacts of fast bodies lie farther out.
constexpr float kTouchDistance = 0.01f;

uint64_t key(ObjectId id) {
    return (uint64_t{id.index} << 32) | id.generation;
}

Collider* resolve(ObjectId id) {
    return static_cast<Collider*>(EngineObject::resolve(id));
}

// Each phase's hook, in the order of ContactEvents::Phase.
constexpr std::array kTriggerHooks{ComponentHooks::onTriggerEnter, ComponentHooks::onTriggerStay,
                                   ComponentHooks::onTriggerExit};
constexpr std::array kCollisionHooks{ComponentHooks::onCollisionEnter,
                                     ComponentHooks::onCollisionStay,
                                     ComponentHooks::onCollisionExit};

// Calls `hook` with `argument` on every active component of `object`.
template <class Argument>
void notify(GameObject& object, void (Component::*hook)(Argument),
            std::type_identity_t<Argument> argument) {
    // Hooks may add components: walk by index.
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (component.isActiveAndEnabled()) {
            (component.*hook)(argument);
        }
    }
}

}  // namespace

bool ContactEvents::before(const Pair& left, const Pair& right) {
    return key(left.a) != key(right.a) ? key(left.a) < key(right.a) : key(left.b) < key(right.b);
}

void ContactEvents::collect(btDispatcher& dispatcher) {
    found_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& object0 = *manifold.getBody0();
        const btCollisionObject& object1 = *manifold.getBody1();
        const bool trigger = !object0.hasContactResponse() || !object1.hasContactResponse();
        if (!trigger && object0.isStaticOrKinematicObject() &&
            object1.isStaticOrKinematicObject()) {
            continue;
        }
        Pair pair;
        pair.trigger = trigger;
        int child0 = -1;
        int child1 = -1;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A trigger needs shapes that truly overlap: a pair whose shapes
            // have just parted keeps its points until they drift far enough.
            const bool touching =
                trigger ? point.getDistance() < 0.0f : point.getDistance() <= kTouchDistance;
            if (!touching) {
                continue;
            }
            if (pair.contactCount == 0) {
                child0 = point.m_index0;
                child1 = point.m_index1;
            }
            if (pair.contactCount < kMaxContacts) {
                pair.contacts[pair.contactCount++] = {
                    toGame(point.getPositionWorldOnA()), toGame(point.getPositionWorldOnB()),
                    toGame(point.m_normalWorldOnB), point.getDistance()};
            }
            // A trigger hears of the overlap, not of where: one point tells.
            if (trigger) {
                break;
            }
        }
        if (pair.contactCount == 0) {
            continue;
        }
        Collider* collider0 = colliderOf(object0, child0);
        Collider* collider1 = colliderOf(object1, child1);
        if (!collider0 || !collider1 || collider0 == collider1) {
            continue;
        }
        pair.a = collider0->id();
        pair.b = collider1->id();
        if (key(pair.b) < key(pair.a)) {
            std::swap(pair.a, pair.b);
            for (uint8_t c = 0; c < pair.contactCount; ++c) {
                Contact& contact = pair.contacts[c];
                std::swap(contact.pointOnA, contact.pointOnB);
                contact.normalOnB = -contact.normalOnB;
            }
        }
        found_.push_back(pair);
    }

    // A pair of colliders can show in several manifolds (parts of a body).
    // The pairs are sorted by their keys alone, sparing the sort the moves
    // of their contact points.
    order_.clear();
    for (size_t i = 0; i < found_.size(); ++i) {
        order_.push_back({key(found_[i].a), key(found_[i].b), i});
    }
    std::sort(order_.begin(), order_.end(), [](const Order& left, const Order& right) {
        return left.a != right.a ? left.a < right.a : left.b < right.b;
    });
    merged_.clear();
    for (const Order& entry : order_) {
        const Pair& pair = found_[entry.index];
        if (!merged_.empty() && !before(merged_.back(), pair)) {
            addContacts(merged_.back(), pair);
        } else {
            merged_.push_back(pair);
        }
    }

    events_.clear();
    size_t was = 0;
    size_t now = 0;
    while (was < pairs_.size() || now < merged_.size()) {
        if (now == merged_.size() || (was < pairs_.size() && before(pairs_[was], merged_[now]))) {
            Event exit{Phase::Exit, pairs_[was++]};
            exit.pair.contactCount = 0;
            events_.push_back(exit);
        } else if (was == pairs_.size() || before(merged_[now], pairs_[was])) {
            events_.push_back({Phase::Enter, merged_[now++]});
        } else {
            events_.push_back({Phase::Stay, merged_[now++]});
            ++was;
        }
    }
    pairs_.swap(merged_);
}

void ContactEvents::addContacts(Pair& into, const Pair& from) {
    for (uint8_t i = 0; i < from.contactCount && into.contactCount < kMaxContacts; ++i) {
        into.contacts[into.contactCount++] = from.contacts[i];
    }
}

void ContactEvents::forget(const Collider& collider) {
    const ObjectId id = collider.id();
    std::erase_if(pairs_, [&](const Pair& pair) { return pair.a == id || pair.b == id; });
}

void ContactEvents::dispatch() {
    for (const Event& event : events_) {
        Collider* a = resolve(event.pair.a);
        Collider* b = resolve(event.pair.b);
        // A side that left the world during this dispatch left silently.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) {
            continue;
        }
        if (event.pair.trigger) {
            deliverTrigger(*a, *b, event.phase);
            deliverTrigger(*b, *a, event.phase);
        } else {
            deliverCollision(*a, *b, event.pair, true, event.phase);
            deliverCollision(*b, *a, event.pair, false, event.phase);
        }
    }
}

void ContactEvents::deliverTrigger(Collider& self, Collider& other, Phase phase) {
    notify(self.gameObject(), kTriggerHooks[static_cast<size_t>(phase)], other);
}

void ContactEvents::deliverCollision(Collider& self, Collider& other, const Pair& pair,
                                     bool selfIsA, Phase phase) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.contactCount = pair.contactCount;
    for (size_t i = 0; i < pair.contactCount; ++i) {
        const Contact& contact = pair.contacts[i];
        collision.points[i] =
            selfIsA ? ContactPoint{contact.pointOnB, contact.normalOnB, contact.separation}
                    : ContactPoint{contact.pointOnA, -contact.normalOnB, contact.separation};
    }
    notify(self.gameObject(), kCollisionHooks[static_cast<size_t>(phase)], collision);
}

}  // namespace engine
