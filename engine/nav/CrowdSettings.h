// How the crowd steers every agent, shared by the navigation service and
// the benchmark that holds it against a raw Detour crowd.
#pragma once

#include <DetourCrowd.h>

namespace engine::CrowdSettings {

// Velocity sampling of the avoidance: Detour's adaptive sampler with two
// refinement passes ("medium" quality). One pass ("low") halves the
// sampling but leaves agents stuck in a dense chase.
inline constexpr float kVelocityBias = 0.5f;
inline constexpr unsigned char kAdaptiveDivisions = 5;
inline constexpr unsigned char kAdaptiveRings = 2;
inline constexpr unsigned char kAdaptiveDepth = 2;

// In agent radii: how far an agent looks for neighbours and walls to avoid,
// and how far ahead it shortcuts its path. A shorter look (8 radii) sees
// oncoming agents too late in a dense chase and leaves some stuck.
inline constexpr float kCollisionQueryRadii = 12.0f;
inline constexpr float kPathOptimizationRadii = 30.0f;

// What the crowd does for each agent. Not Detour's separation: it pushes
// agents apart over the whole look range, so two that chase each other
// hang beyond their stopping distances, and it stops acting on an agent
// that has come to rest. CrowdSpacing keeps bodies apart instead.
inline constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                              DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;

}  // namespace engine::CrowdSettings
