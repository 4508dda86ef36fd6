#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Services.h"
#include "game/core/ManagerInstance.h"

namespace game {

// The game's persisted preferences and counters. Every property is static,
// so any code can use it without a reference to the manager: it names the
// world whose key-value store keeps the values. One instance lives from the
// first scene that holds it to the end of the run; it caches the volume and
// keeps the settings read every frame or every hit (view, vibration). The
// unit picked in the sandbox picker is the world's too (GameState).
class DataMgr : public engine::Component {
public:
    // The live instance.
    static constexpr ManagerInstance<DataMgr> Instance{};

    // Cache of the stored volume; negative until the store has been read.
    int32_t volume = -1;

    // Loudness 0..100 ("Sound", default 100), read once and then cached.
    static int32_t Volume(const engine::Services& world);
    static void Volume(const engine::Services& world, int32_t value);
    // View setting 0..10 ("View", default 5); writes are clamped.
    static int32_t View(const engine::Services& world);
    static void View(const engine::Services& world, int32_t value);
    // Vibration switch ("Vibration", default on): on exactly when stored as 1.
    static bool Vibration(const engine::Services& world);
    static void Vibration(const engine::Services& world, bool value);
    // True until the tutorial is completed ("Guide", default on).
    static bool Guide(const engine::Services& world);
    static void Guide(const engine::Services& world, bool value);
    // Free uses of erase-all left ("EraseCount", default 1); never below 0.
    static int32_t EraseCount(const engine::Services& world);
    static void EraseCount(const engine::Services& world, int32_t value);

protected:
    void awake() override;

private:
    // A stored setting as last read, and the store's change count then
    // (none: never read).
    struct KeptSetting {
        int32_t value = 0;
        std::optional<uint64_t> readAt;
    };

    // The setting `key` of the store, read again only after something in the
    // store changed; straight from the store without an instance.
    static int32_t ReadKept(const engine::Services& world, KeptSetting DataMgr::*kept,
                            std::string_view key, int32_t defaultValue);

    KeptSetting view;
    KeptSetting vibration;
};

}  // namespace game
