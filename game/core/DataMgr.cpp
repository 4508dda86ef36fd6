#include "game/core/DataMgr.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

// The services of the world where the registered instance woke. The
// statics keep using its store once that instance is gone, so a scene
// without one still reads and writes the settings.
const engine::Services* boundServices = nullptr;

engine::KeyValueStore& store() {
    assert(boundServices && "DataMgr's settings are used before any DataMgr woke");
    return boundServices->get<engine::KeyValueStore>();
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
        return store().getInt("Sound", 100);
    }
    if (instance->volume < 0) {
        instance->volume = store().getInt("Sound", 100);
    }
    return instance->volume;
}

void DataMgr::Volume(int32_t value) {
    if (DataMgr* instance = Instance.get()) {
        instance->volume = value;
    } else {
        reportMissingInstance();
    }
    store().setInt("Sound", value);
}

int32_t DataMgr::View() {
    DataMgr* instance = Instance.get();
    if (!instance) {
        return store().getInt("View", 5);
    }
    // The look pads read it every frame: the store is asked again only after
    // something in it changed, so a frame costs no database read.
    const engine::KeyValueStore& settings = store();
    if (instance->viewReadAt != settings.changeCount()) {
        instance->view = settings.getInt("View", 5);
        instance->viewReadAt = settings.changeCount();
    }
    return instance->view;
}

void DataMgr::View(int32_t value) { store().setInt("View", std::clamp(value, 0, 10)); }

bool DataMgr::Vibration() { return store().getInt("Vibration", 1) == 1; }

void DataMgr::Vibration(bool value) { store().setInt("Vibration", value ? 1 : 0); }

bool DataMgr::Guide() { return store().getInt("Guide", 1) == 1; }

void DataMgr::Guide(bool value) { store().setInt("Guide", value ? 1 : 0); }

int32_t DataMgr::EraseCount() { return store().getInt("EraseCount", 1); }

void DataMgr::EraseCount(int32_t value) { store().setInt("EraseCount", std::max(value, 0)); }

}  // namespace game
