#include "game/hud/ControlPlacement.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace game {
namespace {

// Halvings of the way when a drag runs into another control: far below a
// pixel for any drag across the screen.
constexpr int kStopSteps = 20;

engine::UiRect shifted(const engine::UiRect& rect, engine::Vec2 offset) {
    return {rect.min + offset, rect.size};
}

}  // namespace

std::string FormatPlacement(const ControlPlacement& placement) {
    std::ostringstream out;
    out << placement.centre.x << ' ' << placement.centre.y << ' ' << placement.scale;
    return out.str();
}

std::optional<ControlPlacement> ParsePlacement(std::string_view text) {
    std::istringstream in{std::string(text)};
    ControlPlacement placement;
    if (!(in >> placement.centre.x >> placement.centre.y >> placement.scale)) {
        return std::nullopt;
    }
    in >> std::ws;
    if (!in.eof() || !std::isfinite(placement.centre.x) || !std::isfinite(placement.centre.y) ||
        !(placement.scale >= kSmallestControl && placement.scale <= kLargestControl)) {
        return std::nullopt;
    }
    return placement;
}

bool OnScreen(const engine::UiRect& rect, const engine::UiRect& screen) {
    return rect.min.x >= screen.min.x && rect.min.y >= screen.min.y &&
           rect.max().x <= screen.max().x && rect.max().y <= screen.max().y;
}

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

engine::UiRect DragWithin(const engine::UiRect& moving, engine::Vec2 offset,
                          std::span<const engine::UiRect> others, const engine::UiRect& screen) {
    // On the screen first: the farthest the drag may go.
    const engine::Vec2 lowest = screen.min - moving.min;
    const engine::Vec2 highest = screen.max() - moving.max();
    offset = glm::clamp(offset, glm::min(lowest, engine::Vec2(0.0f)),
                        glm::max(highest, engine::Vec2(0.0f)));

    std::vector<engine::UiRect> blocking;
    for (const engine::UiRect& other : others) {
        if (!Overlap(moving, other)) {
            blocking.push_back(other);
        }
    }
    // How far `from` goes along `way` before it meets a blocking rectangle.
    const auto farthest = [&](const engine::UiRect& from, engine::Vec2 way) {
        const auto blocked = [&](float share) {
            const engine::UiRect at = shifted(from, way * share);
            return std::any_of(blocking.begin(), blocking.end(),
                               [&](const engine::UiRect& other) { return Overlap(at, other); });
        };
        if (!blocked(1.0f)) {
            return way;
        }
        // The edge of the control it runs into: a frame's drag is short
        // beside a control, so the way is clear up to one share of it and
        // blocked after.
        float clear = 0.0f;
        float hit = 1.0f;
        for (int step = 0; step < kStopSteps; ++step) {
            const float middle = (clear + hit) * 0.5f;
            (blocked(middle) ? hit : clear) = middle;
        }
        return way * clear;
    };
    // Across, then up or down: a control stopped on one side of another
    // still slides along its edge.
    const engine::UiRect across = shifted(moving, farthest(moving, {offset.x, 0.0f}));
    return shifted(across, farthest(across, {0.0f, offset.y}));
}

}  // namespace game
