/*
 * Reads and writes preferences in the world's key-value store, with two kinds of cache on the
 * DataMgr instance. Volume is read once and then kept current by its own setter; View and
 * Vibration go through ReadKept, which compares the store's change count before using the kept
 * value. Guide and EraseCount go to the store each time.
 */
#include "game/core/DataMgr.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

engine::KeyValueStore& store(const engine::Services& world) {
    return world.get<engine::KeyValueStore>();
}

int32_t readInt(const engine::Services& world, std::string_view key, int32_t defaultValue) {
    return store(world).getInt(key, defaultValue);
}

void writeInt(const engine::Services& world, std::string_view key, int32_t value) {
    store(world).setInt(key, value);
}

}  // namespace

void DataMgr::awake() {
    Instance.keepFirst(*this);
}

// Without an instance there is no cache: the store is read every time.
int32_t DataMgr::Volume(const engine::Services& world) {
    DataMgr* instance = Instance.in(world);
    if (!instance) {
        return readInt(world, "Sound", 100);
    }
    // A stored 0 is a real volume and is not read again.
    if (instance->volume < 0) {
        instance->volume = readInt(world, "Sound", 100);
    }
    return instance->volume;
}

void DataMgr::Volume(const engine::Services& world, int32_t value) {
    if (DataMgr* instance = Instance.in(world)) {
        // The cache must follow the write, since the getter does not look at the store again.
        instance->volume = value;
    }
    writeInt(world, "Sound", value);
}

int32_t DataMgr::ReadKept(const engine::Services& world, KeptSetting DataMgr::*kept,
                          std::string_view key, int32_t defaultValue) {
    DataMgr* instance = Instance.in(world);
    if (!instance) {
        return readInt(world, key, defaultValue);
    }
    // Read every frame or every hit: the store is asked again only after
    // something in it changed, so such a read costs no database query.
    KeptSetting& setting = instance->*kept;
    const engine::KeyValueStore& settings = store(world);
    // An empty readAt equals no count, so the first call reads the store. A change to a different
    // key also makes the kept value stale, at the cost of one extra read.
    if (setting.readAt != settings.changeCount()) {
        setting.value = settings.getInt(key, defaultValue);
        setting.readAt = settings.changeCount();
    }
    return setting.value;
}

int32_t DataMgr::View(const engine::Services& world) {
    return ReadKept(world, &DataMgr::view, "View", 5);
}

void DataMgr::View(const engine::Services& world, int32_t value) {
    // The kept value is left alone here: the changed store makes the next ReadKept fetch it. A
    // value of 12 is stored as 10.
    writeInt(world, "View", std::clamp(value, 0, 10));
}

bool DataMgr::Vibration(const engine::Services& world) {
    return ReadKept(world, &DataMgr::vibration, "Vibration", 1) == 1;
}

void DataMgr::Vibration(const engine::Services& world, bool value) {
    writeInt(world, "Vibration", value ? 1 : 0);
}

bool DataMgr::Guide(const engine::Services& world) {
    return readInt(world, "Guide", 1) == 1;
}

void DataMgr::Guide(const engine::Services& world, bool value) {
    writeInt(world, "Guide", value ? 1 : 0);
}

int32_t DataMgr::EraseCount(const engine::Services& world) {
    return readInt(world, "EraseCount", 1);
}

void DataMgr::EraseCount(const engine::Services& world, int32_t value) {
    writeInt(world, "EraseCount", std::max(value, 0));
}

}  // namespace game
