#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Where a player put an on-screen control and how large they made it: its
// centre from the middle of the screen, in the interface's reference units,
// and its scale.
struct ControlPlacement {
    engine::Vec2 centre{0.0f};
    float scale = 1.0f;

    bool operator==(const ControlPlacement&) const = default;
};

inline constexpr float kSmallestControl = 0.6f;
inline constexpr float kLargestControl = 1.6f;

// "x y scale", as the settings store keeps a placement.
std::string FormatPlacement(const ControlPlacement& placement);
// The placement in `text`; none when it is not three finite numbers or the
// scale lies outside the sizes a control may take.
std::optional<ControlPlacement> ParsePlacement(std::string_view text);

// True when `rect` lies wholly on `screen`.
bool OnScreen(const engine::UiRect& rect, const engine::UiRect& screen);
// True when the insides of `a` and `b` meet (touching edges do not).
bool Overlap(const engine::UiRect& a, const engine::UiRect& b);

// Where `moving` ends up when it is dragged by `offset`: kept on `screen`,
// and stopped, across and up or down each on its own, where it would run
// into one of `others`, so that it slides along the other's edge. A
// rectangle it already overlaps before the move does not hold it.
engine::UiRect DragWithin(const engine::UiRect& moving, engine::Vec2 offset,
                          std::span<const engine::UiRect> others, const engine::UiRect& screen);

}  // namespace game
