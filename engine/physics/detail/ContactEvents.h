#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EngineObject.h"

namespace engine {

class Collider;
class OverlapDispatcher;

// Turns what a physics step found touching into trigger and collision
// events (enter, stay every step, exit) and hands them to the components of
// both objects. Trigger overlaps come from the dispatcher's own record;
// collisions from the contact manifolds' points, never from the broadphase's
// pair list, which keeps pairs after the shapes parted.
class ContactEvents {
public:
    // Reads this step's touching pairs and works out what changed.
    void collect(const OverlapDispatcher& dispatcher);
    // Calls the hooks for what collect found: the triggers' (exits first),
    // then the collisions'.
    void dispatch();
    // The collider left the world (switched off, its object too, or gone):
    // its collisions end with no exit event. A trigger volume forgets who
    // was inside it, so switched on again it hears them enter afresh. Any
    // other collider stays inside the volumes it was in, as far as they
    // know, until it comes back. Whether anything was kept for it.
    bool leave(const Collider& collider);
    // The collider is in the world again: the volumes it was inside when it
    // left judge it at the next step like any collider that moved, keeping
    // it where the shapes still overlap and hearing it leave where they no
    // longer do.
    void comeBack(const Collider& collider);
    // The collider that left is destroyed: what was kept for it ends with no
    // exit event, as no hook can be handed a collider that is no more.
    void drop(const Collider& collider);
    // The body the collider was part of went, and the collider stands
    // alone now: its collisions end with no exit event.
    void endCollisions(const Collider& collider);

    // The pairs touching after the last step and those kept for colliders
    // that left the world.
    size_t pairCount() const { return triggers_.size() + held_.size() + collisions_.size(); }

private:
    static constexpr size_t kMaxContacts = 4;

    // Two colliders by the keys of their ids, `a` the lower.
    struct Keys {
        uint64_t a;
        uint64_t b;
        auto operator<=>(const Keys&) const = default;
    };
    // Two colliders overlapping, one of them a trigger, `a` the one of the
    // lower index. Ordered by the indices alone: live colliders' differ.
    struct TriggerPair {
        ObjectId a;
        ObjectId b;
        bool operator==(const TriggerPair&) const = default;
        bool has(ObjectId id) const { return a == id || b == id; }
    };
    struct Contact {
        Vec3 pointOnA;
        Vec3 pointOnB;
        // Points from B towards A.
        Vec3 normalOnB;
        float separation;
    };
    // Two solid colliders that touch, with where.
    struct SolidPair {
        Keys keys;
        uint8_t contactCount = 0;
        std::array<Contact, kMaxContacts> contacts;
    };
    // A found collision's place in the sorted order.
    struct Order {
        Keys keys;
        size_t index;
    };
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct TriggerEvent {
        Phase phase;
        TriggerPair pair;
    };
    struct CollisionEvent {
        Phase phase;
        SolidPair collision;
    };

    // Walks the last step's pairs and this step's, both sorted by `keysOf`,
    // side by side, and calls `changed(phase, pair)` for every pair that
    // entered, stayed or left.
    template <class Pair, class KeysOf, class Changed>
    static void compare(const std::vector<Pair>& was, const std::vector<Pair>& now,
                        KeysOf keysOf, Changed changed);
    void sortTriggers();
    // Moves the pairs of `id` from `from` to the end of `to`, keeping the
    // order of the rest; how many moved.
    static size_t movePairsOf(ObjectId id, std::vector<TriggerPair>& from,
                              std::vector<TriggerPair>& to);
    void collectTriggers(const OverlapDispatcher& dispatcher);
    void collectCollisions(const OverlapDispatcher& dispatcher);
    void addContacts(SolidPair& into, const SolidPair& from);
    void deliverTrigger(Collider& self, Collider& other, Phase phase);
    void deliverCollision(Collider& self, Collider& other, const SolidPair& collision,
                          bool selfIsA, Phase phase);

    // Touching after the last step, sorted.
    std::vector<TriggerPair> triggers_;
    std::vector<SolidPair> collisions_;
    // Pairs of volumes with colliders that left the world inside them, kept
    // until the collider comes back, is destroyed or the volume leaves.
    std::vector<TriggerPair> held_;
    // This step's, as found, then sorted and merged.
    std::vector<TriggerPair> foundTriggers_;
    // The sort's passes and the merge of pairs that came back.
    std::vector<TriggerPair> scratch_;
    std::vector<SolidPair> foundCollisions_;
    std::vector<Order> order_;
    std::vector<SolidPair> merged_;
    // A step's trigger exits are heard before its enters and stays: a
    // collider that went from one volume into another leaves the first
    // before it enters the second.
    std::vector<TriggerEvent> triggerExits_;
    std::vector<TriggerEvent> triggerEvents_;
    std::vector<CollisionEvent> collisionEvents_;
};

}  // namespace engine
