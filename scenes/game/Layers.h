#pragma once

#include <cstdint>

namespace scenes {

// Collision layers of the play scene. The placement gun's rays see layers 0
// and 4 only, so what moves or flies stays off them: a shot or the
// character is never taken for the ground.
inline constexpr int32_t kShotLayer = 2;
inline constexpr int32_t kCharacterLayer = 3;

}  // namespace scenes
