#pragma once

#include <cstdint>

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class SandboxUIItem;

// The star on a picker entry: pressed, it makes the entry a favourite or no
// longer one, in the store; it shows `marked` on a favourite and `unmarked`
// on the others, following the store (a clear of the settings unmarks it).
class FavouriteStar : public engine::Component {
public:
    // The entry of a kind's page the star marks; set by the scene set-up,
    // or by the favourites and recent pages as they fill their slots.
    engine::Handle<SandboxUIItem> entry;
    engine::Handle<engine::Image> image;
    engine::SpriteRef marked;
    engine::SpriteRef unmarked;

    // Bound to the star's button.
    void Clicked();
    // Shows the entry's state now.
    void Refresh();

protected:
    // Names the image the set-up must give.
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    // The store's count of changes when the star last looked.
    uint64_t seenChanges_ = UINT64_MAX;
};

}  // namespace game
