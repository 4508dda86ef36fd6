// How the crowd steers every agent, shared by the navigation service and
// the benchmark that holds it against a raw Detour crowd.
#pragma once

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
inline constexpr float kSeparationWeight = 2.0f;

}  // namespace engine::CrowdSettings
