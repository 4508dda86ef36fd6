/*
 * Gives a view of the content store's places, not a copy.
 */
#include "scenes/game/Places.h"

#include "scenes/content/ContentStore.h"

namespace scenes {
std::span<const Place> places() {
    return content().places;
}

}  // namespace scenes
