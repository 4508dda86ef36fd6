#include "game/core/DataMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

// The services of the world where the registered instance woke. The
// statics keep using its store once that instance is gone, so a scene
// without one still reads and writes the settings.
const engine::Services* boundServices = nullptr;

// The bound world's store; none, reported once, when no DataMgr has woken
// yet: then the settings read as their defaults and writes are dropped.
engine::KeyValueStore* store() {
    static bool reported = false;
    if (!boundServices && !reported) {
        reported = true;
        engine::Log::error(
            "DataMgr: settings are used before any DataMgr woke; they read as their defaults "
            "and are not written");
    }
    return boundServices ? &boundServices->get<engine::KeyValueStore>() : nullptr;
}

int32_t readInt(std::string_view key, int32_t defaultValue) {
    const engine::KeyValueStore* settings = store();
    return settings ? settings->getInt(key, defaultValue) : defaultValue;
}

void writeInt(std::string_view key, int32_t value) {
    if (engine::KeyValueStore* settings = store()) {
        settings->setInt(key, value);
    }
}

// Without an instance there is no cache: the store is used directly, and
// the set-up fault is reported once.
void reportMissingInstance() {
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::Log::error("DataMgr: no instance in the scene; the volume is not cached");
    }
}

}  // namespace

ManagerInstance<DataMgr> DataMgr::Instance;
ITEM_TYPE DataMgr::ItemType = ITEM_TYPE::PAPER;
int32_t DataMgr::ItemIndex = 0;

void DataMgr::awake() {
    if (Instance.keepFirst(*this)) {
        boundServices = &services();
    }
}

int32_t DataMgr::Volume() {
    DataMgr* instance = Instance.get();
    if (!instance) {
        reportMissingInstance();
        return readInt("Sound", 100);
    }
    if (instance->volume < 0) {
        instance->volume = readInt("Sound", 100);
    }
    return instance->volume;
}

void DataMgr::Volume(int32_t value) {
    if (DataMgr* instance = Instance.get()) {
        instance->volume = value;
    } else {
        reportMissingInstance();
    }
    writeInt("Sound", value);
}

int32_t DataMgr::View() {
    DataMgr* instance = Instance.get();
    if (!instance || !boundServices) {
        return readInt("View", 5);
    }
    // The look pads read it every frame: the store is asked again only after
    // something in it changed, so a frame costs no database read.
    const engine::KeyValueStore& settings = boundServices->get<engine::KeyValueStore>();
    if (instance->viewReadAt != settings.changeCount()) {
        instance->view = settings.getInt("View", 5);
        instance->viewReadAt = settings.changeCount();
    }
    return instance->view;
}

void DataMgr::View(int32_t value) { writeInt("View", std::clamp(value, 0, 10)); }

bool DataMgr::Vibration() { return readInt("Vibration", 1) == 1; }

void DataMgr::Vibration(bool value) { writeInt("Vibration", value ? 1 : 0); }

bool DataMgr::Guide() { return readInt("Guide", 1) == 1; }

void DataMgr::Guide(bool value) { writeInt("Guide", value ? 1 : 0); }

int32_t DataMgr::EraseCount() { return readInt("EraseCount", 1); }

void DataMgr::EraseCount(int32_t value) { writeInt("EraseCount", std::max(value, 0)); }

}  // namespace game
