#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "game/core/ItemType.h"
#include "game/core/ManagerInstance.h"

namespace game {

// The game's persisted preferences and counters, and the sandbox unit the
// player has picked. Every property is static, so any code can use it
// without a reference; the values live in the key-value store of the world
// where the instance woke, which an instance must have done before the
// first use. One instance lives from the first scene that holds it to the
// end of the process; it caches the volume.
class DataMgr : public engine::Component {
public:
    // The live instance.
    static ManagerInstance<DataMgr> Instance;
    // Kind and index of the unit chosen in the sandbox picker (not persisted).
    static ITEM_TYPE ItemType;
    static int32_t ItemIndex;

    // Cache of the stored volume; negative until the store has been read.
    int32_t volume = -1;

    // Loudness 0..100 ("Sound", default 100), read once and then cached.
    static int32_t Volume();
    static void Volume(int32_t value);
    // View setting 0..10 ("View", default 5); writes are clamped.
    static int32_t View();
    static void View(int32_t value);
    // Vibration switch ("Vibration", default on): on exactly when stored as 1.
    static bool Vibration();
    static void Vibration(bool value);
    // True until the tutorial is completed ("Guide", default on).
    static bool Guide();
    static void Guide(bool value);
    // Free uses of erase-all left ("EraseCount", default 1); never below 0.
    static int32_t EraseCount();
    static void EraseCount(int32_t value);

protected:
    void awake() override;

private:
    // The stored view setting as last read, and the store's change count
    // then (none: never read).
    int32_t view = 5;
    std::optional<uint64_t> viewReadAt;
};

}  // namespace game
