/*
 * Turns the touching pairs of a physics step into enter, stay and exit hooks by comparing them
 * with the pairs kept from the step before. Collecting gathers the pairs, sorts them by collider
 * id and walks both sorted lists together; the changes are queued and the new list becomes the
 * base for the next step. Dispatching then resolves the queued ids back to colliders and calls the
 * hooks on both objects. Between steps, colliders that leave or return edit the kept lists, which
 * must stay sorted and free of duplicates for the next comparison to hold.
 */
#include "engine/physics/detail/ContactEvents.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <type_traits>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletOwner.h"
#include "engine/physics/detail/OverlapDispatcher.h"
#include "engine/scene/detail/ComponentHooks.h"

namespace engine {

namespace {

// Solid shapes this close count as touching: Bullet keeps resting bodies a
// hair apart, and predicted contacts of fast bodies lie farther out.
constexpr float kTouchDistance = 0.01f;

// Index in the high half, generation in the low, so keys order by index first: index 3 with
// generation 2 gives 0x0000000300000002. The generation keeps a reused index from matching the
// earlier collider's pairs.
uint64_t key(ObjectId id) {
    return (uint64_t{id.index} << 32) | id.generation;
}

// The cast is unchecked, so the id must have come from a collider. Callers must handle nullptr.
Collider* resolve(ObjectId id) {
    return static_cast<Collider*>(EngineObject::resolve(id));
}

// Undoes key(): the shift recovers the index, and the narrowing cast keeps the low 32 bits, the
// generation.
Collider* resolve(uint64_t key) {
    return resolve(ObjectId{static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)});
}

// The digits of the trigger pairs' radix sort.
constexpr int kDigitBits = 11;
// Eleven bits give the mask 2047, hence 2048 buckets in each pass of the sort.
constexpr uint32_t kDigitMask = (1u << kDigitBits) - 1;

// One side without contact response is enough to make the pair a trigger pair. Both collect
// methods ask this, so a manifold is read as either a trigger overlap or a collision, not both.
bool isTrigger(const btPersistentManifold& manifold) {
    return !manifold.getBody0()->hasContactResponse() || !manifold.getBody1()->hasContactResponse();
}

// Each phase's hook, in the order of ContactEvents::Phase.
constexpr std::array kTriggerHooks{ComponentHooks::onTriggerEnter, ComponentHooks::onTriggerStay,
                                   ComponentHooks::onTriggerExit};
// Indexed by the number of the phase, so reordering Phase without reordering these two arrays
// would call the wrong hooks.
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
        // Asked right before the call, so a component that an earlier hook in this walk switched
        // off is passed over.
        if (component.isActiveAndEnabled()) {
            (component.*hook)(argument);
        }
    }
}

}  // namespace

// A merge walk over two lists that must be sorted by `keysOf` and hold no key twice. With keys {1,
// 3} before and {3, 4} now, it reports Exit for 1, Stay for 3 and Enter for 4. When one list runs
// out, the rest of the other is all exits or all enters.
template <class Pair, class KeysOf, class Changed>
void ContactEvents::compare(const std::vector<Pair>& was, const std::vector<Pair>& now,
                            KeysOf keysOf, Changed changed) {
    size_t w = 0;
    size_t n = 0;
    while (w < was.size() || n < now.size()) {
        if (n == now.size() || (w < was.size() && keysOf(was[w]) < keysOf(now[n]))) {
            changed(Phase::Exit, was[w++]);
        } else if (w == was.size() || keysOf(now[n]) < keysOf(was[w])) {
            changed(Phase::Enter, now[n++]);
        } else {
            // Stay hands on the new entry rather than the old one, so a collision carries this
            // step's contact points.
            changed(Phase::Stay, now[n++]);
            ++w;
        }
    }
}

void ContactEvents::collect(const OverlapDispatcher& dispatcher) {
    collectTriggers(dispatcher);
    collectCollisions(dispatcher);
}

// Gathers overlaps from two sources into one list, then sorts it, drops repeats and compares it
// with the last step's.
void ContactEvents::collectTriggers(const OverlapDispatcher& dispatcher) {
    foundTriggers_.clear();
    // A part with no collider of ours, or a collider meeting itself, is no pair.
    const auto found = [this](ObjectId a, ObjectId b) {
        if (a.index != 0 && b.index != 0 && a != b) {
            // The lower index goes first, so a pair found as (7, 3) and as (3, 7) becomes the same
            // entry. sortTriggers also relies on `b` having the larger index.
            foundTriggers_.push_back(a.index < b.index ? TriggerPair{a, b} : TriggerPair{b, a});
        }
    };
    for (const OverlapDispatcher::TriggerOverlap& overlap : dispatcher.triggerOverlaps()) {
        found(overlap.a, overlap.b);
    }
    // Shapes the dispatcher's test does not know went through Bullet's own
    // narrow phase; their points tell. A pair whose shapes have just parted
    // keeps its points until they drift far enough, so only points inside
    // count.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (!isTrigger(manifold)) {
            continue;
        }
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() < 0.0f) {
                found(colliderIdOf(*manifold.getBody0(), point.m_index0),
                      colliderIdOf(*manifold.getBody1(), point.m_index1));
                break;
            }
        }
    }
    sortTriggers();
    // Sorting has put repeats next to each other. A repeat left in would have no partner in the
    // old list and be reported as a second Enter.
    foundTriggers_.erase(std::unique(foundTriggers_.begin(), foundTriggers_.end()),
                         foundTriggers_.end());

    triggerExits_.clear();
    triggerEvents_.clear();
    compare(triggers_, foundTriggers_,
            [](const TriggerPair& pair) { return std::pair{pair.a.index, pair.b.index}; },
            [this](Phase phase, const TriggerPair& pair) {
                auto& events = phase == Phase::Exit ? triggerExits_ : triggerEvents_;
                events.push_back({phase, pair});
            });
    // This step's pairs become the base for the next comparison. The old list's storage is kept
    // for reuse and cleared at the next collect.
    triggers_.swap(foundTriggers_);
}

// A packed melee holds tens of thousands of overlaps, which a comparison
// sort took a tenth of the frame to order. The pairs are ordered by the key
// that puts `a`'s index above `b`'s, as wide as the largest index needs, a
// few digits at a time from the lowest.
void ContactEvents::sortTriggers() {
    // Looking at `b` alone is enough, since it holds the larger index of its pair. With no pairs
    // the width is 0 and no pass runs.
    uint32_t largest = 0;
    for (const TriggerPair& pair : foundTriggers_) {
        largest = std::max(largest, pair.b.index);
    }
    const int indexBits = std::bit_width(largest);
    const auto digit = [indexBits](const TriggerPair& pair, int shift) {
        // With a largest index of 5 the width is 3 bits, so the pair (3, 5) gets the key 3 * 8 + 5
        // = 29.
        const uint64_t key = (uint64_t{pair.a.index} << indexBits) | pair.b.index;
        return static_cast<uint32_t>(key >> shift) & kDigitMask;
    };
    scratch_.resize(foundTriggers_.size());
    // Two indices make a key of twice the width. A largest index of 5000 needs 13 bits, so the
    // 26-bit key takes three passes, at shifts 0, 11 and 22.
    for (int shift = 0; shift < 2 * indexBits; shift += kDigitBits) {
        std::array<uint32_t, kDigitMask + 1> starts{};
        for (const TriggerPair& pair : foundTriggers_) {
            ++starts[digit(pair, shift)];
        }
        uint32_t start = 0;
        for (uint32_t& count : starts) {
            // Replaces each count with the place where its bucket begins: counts 2, 0, 3 become 0,
            // 2, 2.
            start += std::exchange(count, start);
        }
        // Pairs are placed in the order they stand, so those with equal digits keep the order of
        // the earlier passes. Without that, each pass would undo the work on the lower digits.
        for (const TriggerPair& pair : foundTriggers_) {
            scratch_[starts[digit(pair, shift)]++] = pair;
        }
        // The latest pass is back in foundTriggers_ after the swap, whether the number of passes
        // is odd or even.
        foundTriggers_.swap(scratch_);
    }
}

// Builds one entry per touching manifold, with its two sides in key order, then sorts and merges
// entries of the same pair before comparing them with the last step's.
void ContactEvents::collectCollisions(const OverlapDispatcher& dispatcher) {
    foundCollisions_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& object0 = *manifold.getBody0();
        const btCollisionObject& object1 = *manifold.getBody1();
        // Trigger manifolds are handled by collectTriggers. Two objects that are each static or
        // kinematic give no collision events.
        if (isTrigger(manifold) ||
            (object0.isStaticOrKinematicObject() && object1.isStaticOrKinematicObject())) {
            continue;
        }
        SolidPair collision;
        int child0 = -1;
        int child1 = -1;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouchDistance) {
                continue;
            }
            // The first point close enough names the parts that touch; points beyond the touch
            // distance must not choose them.
            if (collision.contactCount == 0) {
                child0 = point.m_index0;
                child1 = point.m_index1;
            }
            if (collision.contactCount < kMaxContacts) {
                collision.contacts[collision.contactCount++] = {
                    toGame(point.getPositionWorldOnA()), toGame(point.getPositionWorldOnB()),
                    toGame(point.m_normalWorldOnB), point.getDistance()};
            }
        }
        // A manifold can exist while its points are all too far apart to count, or while it has
        // none.
        if (collision.contactCount == 0) {
            continue;
        }
        Collider* collider0 = colliderOf(object0, child0);
        Collider* collider1 = colliderOf(object1, child1);
        if (!collider0 || !collider1 || collider0 == collider1) {
            continue;
        }
        collision.keys = {key(collider0->id()), key(collider1->id())};
        // Putting the lower key first makes the pair comparable between steps, whichever order
        // Bullet lists the bodies in. The contacts must turn with it: the points change sides, and
        // a normal of (0, 1, 0) becomes (0, -1, 0) to keep pointing from B towards A.
        if (collision.keys.b < collision.keys.a) {
            std::swap(collision.keys.a, collision.keys.b);
            for (uint8_t c = 0; c < collision.contactCount; ++c) {
                Contact& contact = collision.contacts[c];
                std::swap(contact.pointOnA, contact.pointOnB);
                contact.normalOnB = -contact.normalOnB;
            }
        }
        foundCollisions_.push_back(collision);
    }

    // A pair of colliders can show in several manifolds (parts of a body).
    // The pairs are sorted by their keys alone, sparing the sort the moves
    // of their contact points.
    order_.clear();
    for (size_t i = 0; i < foundCollisions_.size(); ++i) {
        order_.push_back({foundCollisions_[i].keys, i});
    }
    std::sort(order_.begin(), order_.end(),
              [](const Order& left, const Order& right) { return left.keys < right.keys; });
    merged_.clear();
    for (const Order& entry : order_) {
        const SolidPair& collision = foundCollisions_[entry.index];
        // Equal keys are neighbours after the sort, so checking the last merged entry finds a
        // repeat.
        if (!merged_.empty() && merged_.back().keys == collision.keys) {
            addContacts(merged_.back(), collision);
        } else {
            merged_.push_back(collision);
        }
    }

    collisionEvents_.clear();
    compare(collisions_, merged_, [](const SolidPair& collision) { return collision.keys; },
            [this](Phase phase, const SolidPair& collision) {
                collisionEvents_.push_back({phase, collision});
                if (phase == Phase::Exit) {
                    // An exit is reported with the last step's entry, whose points no longer
                    // describe a touch, so the hook is given none.
                    collisionEvents_.back().collision.contactCount = 0;
                }
            });
    collisions_.swap(merged_);
}

// Both entries must have the same keys, so that their points and normals are already the same way
// round. Points past the limit are dropped: three joined with three leave four.
void ContactEvents::addContacts(SolidPair& into, const SolidPair& from) {
    for (uint8_t i = 0; i < from.contactCount && into.contactCount < kMaxContacts; ++i) {
        into.contacts[into.contactCount++] = from.contacts[i];
    }
}

// Walks the queued events and not the kept pair lists, so a hook that makes a collider leave or
// come back edits those lists without disturbing this loop.
void ContactEvents::dispatch() {
    // A side that left the world during this dispatch left silently.
    const auto live = [](Collider* collider) {
        return collider && collider->isActiveAndEnabled();
    };
    for (const std::vector<TriggerEvent>* events : {&triggerExits_, &triggerEvents_}) {
        for (const TriggerEvent& event : *events) {
            Collider* a = resolve(event.pair.a);
            Collider* b = resolve(event.pair.b);
            if (live(a) && live(b)) {
                deliverTrigger(*a, *b, event.phase);
                deliverTrigger(*b, *a, event.phase);
            }
        }
    }
    for (const CollisionEvent& event : collisionEvents_) {
        Collider* a = resolve(event.collision.keys.a);
        Collider* b = resolve(event.collision.keys.b);
        if (live(a) && live(b)) {
            deliverCollision(*a, *b, event.collision, true, event.phase);
            deliverCollision(*b, *a, event.collision, false, event.phase);
        }
    }
}

void ContactEvents::deliverTrigger(Collider& self, Collider& other, Phase phase) {
    notify(self.gameObject(), kTriggerHooks[static_cast<size_t>(phase)], other);
}

void ContactEvents::deliverCollision(Collider& self, Collider& other, const SolidPair& collision,
                                     bool selfIsA, Phase phase) {
    // Each side is told where it touches the other: the point on the other's surface and a normal
    // from the other towards itself. If A rests on B, A sees the normal pointing up and B sees it
    // pointing down.
    Collision seen;
    seen.collider = &other;
    seen.rigidbody = other.attachedRigidbody();
    seen.contactCount = collision.contactCount;
    for (size_t i = 0; i < collision.contactCount; ++i) {
        const Contact& contact = collision.contacts[i];
        seen.points[i] =
            selfIsA ? ContactPoint{contact.pointOnB, contact.normalOnB, contact.separation}
                    : ContactPoint{contact.pointOnA, -contact.normalOnB, contact.separation};
    }
    notify(self.gameObject(), kCollisionHooks[static_cast<size_t>(phase)], seen);
}

// --- colliders leaving and coming back ------------------------------------

bool ContactEvents::leave(const Collider& collider) {
    endCollisions(collider);
    const ObjectId id = collider.id();
    if (collider.isTrigger()) {
        const auto involves = [id](const TriggerPair& pair) { return pair.has(id); };
        std::erase_if(triggers_, involves);
        std::erase_if(held_, involves);
        return false;
    }
    // Held pairs are out of the compared list, so the steps in between report neither stay nor
    // exit for them.
    return movePairsOf(id, triggers_, held_) > 0;
}

void ContactEvents::comeBack(const Collider& collider) {
    // Out of the world it met nothing new, so none of its pairs is in the
    // last step's list: they go back in among the rest, in order.
    const size_t rest = triggers_.size();
    // Back in the compared list, a pair becomes Stay if the next step finds it again, or Exit if
    // not.
    if (movePairsOf(collider.id(), held_, triggers_) == 0) {
        return;
    }
    const auto byIndices = [](const TriggerPair& left, const TriggerPair& right) {
        return std::pair{left.a.index, left.b.index} < std::pair{right.a.index, right.b.index};
    };
    // Found from the saved count, because appending may have moved the vector's storage and left
    // an earlier iterator invalid. Both halves are sorted before the merge, and compare needs the
    // whole in order.
    const auto middle = triggers_.begin() + static_cast<std::ptrdiff_t>(rest);
    std::sort(middle, triggers_.end(), byIndices);
    scratch_.resize(triggers_.size());
    std::merge(triggers_.begin(), middle, middle, triggers_.end(), scratch_.begin(), byIndices);
    triggers_.swap(scratch_);
}

void ContactEvents::drop(const Collider& collider) {
    const ObjectId id = collider.id();
    std::erase_if(held_, [id](const TriggerPair& pair) { return pair.has(id); });
}

void ContactEvents::endCollisions(const Collider& collider) {
    const uint64_t gone = key(collider.id());
    // With the pair forgotten, the next comparison cannot report an exit; if the two still touch
    // then, it reports a new Enter.
    std::erase_if(collisions_, [&](const SolidPair& collision) {
        return collision.keys.a == gone || collision.keys.b == gone;
    });
}

// Closes the gaps in `from` in place: `kept` never passes `i`, so no unread pair is overwritten.
// The two vectors must be different ones. Pairs appended to `to` may break its order, which
// comeBack repairs for triggers_.
size_t ContactEvents::movePairsOf(ObjectId id, std::vector<TriggerPair>& from,
                                  std::vector<TriggerPair>& to) {
    const size_t before = to.size();
    size_t kept = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].has(id)) {
            to.push_back(from[i]);
        } else {
            from[kept++] = from[i];
        }
    }
    from.resize(kept);
    return to.size() - before;
}

}  // namespace engine
