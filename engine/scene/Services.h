#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The services a world's components reach through that world: one object
// per type (the physics world, the clock, the mixer...), filled in by
// whoever owns the world, the engine or a test. This is how a component
// finds its engine without a process-wide global. A lookup walks a dozen
// entries, so components take theirs once, when they join the world, rather
// than in every frame.
class Services {
public:
    // `service` must outlive the world, or be replaced before it dies.
    template <class T>
    void provide(T& service) {
        set(key<T>(), &service, {});
    }
    // `make` runs on the first lookup (the settings store opens its file
    // only when someone reads a setting).
    template <class T>
    void provideOnFirstUse(std::function<T&()> make) {
        set(key<T>(), nullptr, [make = std::move(make)]() -> void* { return &make(); });
    }

    // The world's own object of type T, made on the first call and kept as
    // long as these services, that is as the world: state that the game
    // keeps for the run of one engine, across its scene loads, where a
    // global would be shared by every engine of the process.
    template <class T>
    T& owned() const {
        if (void* found = lookup(key<T>())) {
            return *static_cast<T*>(found);
        }
        auto object = std::make_shared<T>();
        entries_.push_back({key<T>(), object.get(), {}, object});
        return *object;
    }

    // The service of type T; nullptr when none was provided.
    template <class T>
    T* find() const {
        return static_cast<T*>(lookup(key<T>()));
    }
    // The service of type T, which the owner must have provided.
    template <class T>
    T& get() const {
        T* service = find<T>();
        assert(service && "no such service in this world");
        return *service;
    }

private:
    using Key = const void*;
    struct Entry {
        Key key;
        void* instance;
        std::function<void*()> make;
        // Set for an object of owned().
        std::shared_ptr<void> owned;
    };

    // One address per type, the same in every translation unit.
    template <class T>
    static Key key() {
        static const char marker = 0;
        return &marker;
    }

    void set(Key key, void* instance, std::function<void*()> make) {
        for (Entry& entry : entries_) {
            if (entry.key == key) {
                entry = {key, instance, std::move(make), nullptr};
                return;
            }
        }
        entries_.push_back({key, instance, std::move(make), nullptr});
    }

    void* lookup(Key key) const {
        for (Entry& entry : entries_) {
            if (entry.key != key) {
                continue;
            }
            if (!entry.instance && entry.make) {
                entry.instance = entry.make();
            }
            return entry.instance;
        }
        return nullptr;
    }

    // Mutable: a first lookup fills in a service made on first use, and
    // owned() adds its object.
    mutable std::vector<Entry> entries_;
};

}  // namespace engine
