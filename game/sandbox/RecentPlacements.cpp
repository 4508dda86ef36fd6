/*
 * Listens from waking on to the news of placed objects and hands each one's type and index, made
 * into an entry name, to RememberPlaced(), which rewrites the stored list.
 */
#include "game/sandbox/RecentPlacements.h"

#include "engine/scene/SignalTarget.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameNews.h"
#include "game/sandbox/PickerLists.h"

namespace game {

void RecentPlacements::awake() {
    GameNews::of(services())
        .itemPlaced.add({engine::signalTarget(*this), "RememberPlaced",
                         [this](engine::GameObject&, ITEM_TYPE type, int32_t index) {
                             RememberPlaced(service<engine::KeyValueStore>(),
                                            EntryName(type, index));
                         }});
}

}  // namespace game
