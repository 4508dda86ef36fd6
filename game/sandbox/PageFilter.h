#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// On a kind's page of the picker: shows only the entries the search lets
// through, moved up into the first slots in their order, and `empty` when
// none is left; with no search every entry is back in its own slot. It
// follows the search while the page is shown.
class PageFilter : public engine::Component {
public:
    engine::Handle<engine::GameObject> empty;

protected:
    void onEnable() override;
    void update() override;

private:
    void Apply();

    uint64_t seenSearches_ = UINT64_MAX;
    // The entries' own slots, in the page's order, read at the first showing.
    std::vector<engine::Vec2> slots_;
};

}  // namespace game
