#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class SandboxUIParent;

// On the tab of a kind's page: while a search is typed, the tab's caption
// dims when the page has no entry the search lets through, so the player
// sees which pages to look on.
class SearchTab : public engine::Component {
public:
    engine::Handle<SandboxUIParent> page;
    engine::Handle<engine::Text> caption;

protected:
    void update() override;

private:
    uint64_t seenSearches_ = UINT64_MAX;
    // The caption's own colour, read before it is first dimmed.
    std::optional<engine::Color> shown_;
};

}  // namespace game
