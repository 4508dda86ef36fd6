#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EngineObject.h"

class btDispatcher;

namespace engine {

class Collider;

// Turns the contact manifolds of a physics step into trigger and collision
// events (enter, stay every step, exit) and hands them to the components of
// both objects. Overlap is read from the manifolds' points, never from the
// broadphase's pair list, which keeps pairs after the shapes parted.
class ContactEvents {
public:
    // Reads this step's touching pairs and works out what changed.
    void collect(btDispatcher& dispatcher);
    // Calls the hooks for what collect found.
    void dispatch();
    // The collider left the world: its pairs end with no exit event, so
    // coming back inside a volume is a fresh enter.
    void forget(const Collider& collider);

    size_t pairCount() const { return pairs_.size(); }

private:
    static constexpr size_t kMaxContacts = 4;

    struct Contact {
        Vec3 pointOnA;
        Vec3 pointOnB;
        // Points from B towards A.
        Vec3 normalOnB;
        float separation;
    };
    // Two colliders that touch, `a` the one with the lower id.
    struct Pair {
        ObjectId a;
        ObjectId b;
        bool trigger = false;
        uint8_t contactCount = 0;
        std::array<Contact, kMaxContacts> contacts;
    };
    // A found pair's place in the sorted order, by the keys of its ids.
    struct Order {
        uint64_t a;
        uint64_t b;
        size_t index;
    };
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };

    static bool before(const Pair& left, const Pair& right);
    void addContacts(Pair& into, const Pair& from);
    void deliverTrigger(Collider& self, Collider& other, Phase phase);
    void deliverCollision(Collider& self, Collider& other, const Pair& pair, bool selfIsA,
                          Phase phase);

    std::vector<Pair> pairs_;
    // This step's pairs as the manifolds give them, then sorted and merged.
    std::vector<Pair> found_;
    std::vector<Order> order_;
    std::vector<Pair> merged_;
    std::vector<Event> events_;
};

}  // namespace engine
