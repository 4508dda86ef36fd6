// Where bench-fight's fight stands, for the game's side (PlayFight.h) and
// the one written straight on Bullet and Detour (raw/RawFight.h) alike: two
// blocks of units facing each other across a line on the plaza, bullets
// rising slowly over them, and how long the sides take to meet.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace bench::fight_layout {

inline constexpr float kFrameTime = 1.0f / 60.0f;
// Long enough for the two sides to meet and settle into melee.
inline constexpr float kMeetSeconds = 8.0f;
inline constexpr float kSpacing = 1.1f;
// Each side's front row stands this far from the line between them.
inline constexpr float kGap = 2.0f;
// Bullets start this high over the fight and rise this fast (metres a
// second), so that they stay in flight for minutes; their range is never
// reached.
inline constexpr float kBulletHeight = 4.0f;
inline constexpr float kBulletSpeed = 2.0f;
inline constexpr float kBulletRange = 1.0e6f;

// The square-ish grid of `count` places of one block, its front row at
// `kGap` from the line through `centre`, growing away along x by `side`
// (-1 for the allies, 1 for the enemies).
inline std::vector<engine::Vec3> blockPlaces(int count, engine::Vec3 centre, float side) {
    std::vector<engine::Vec3> places;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        const float x = side * (kGap + kSpacing * static_cast<float>(i / columns));
        const float z = kSpacing * (static_cast<float>(i % columns) - 0.5f * columns);
        places.push_back(centre + engine::Vec3(x, 0.0f, z));
    }
    return places;
}

// Where `count` bullets start: a grid 1 m apart, `kBulletHeight` over `centre`.
inline std::vector<engine::Vec3> bulletPlaces(int count, engine::Vec3 centre) {
    std::vector<engine::Vec3> places;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        places.push_back(centre + engine::Vec3(static_cast<float>(i % columns) - 0.5f * columns,
                                               kBulletHeight,
                                               static_cast<float>(i / columns) - 0.5f * columns));
    }
    return places;
}

}  // namespace bench::fight_layout
