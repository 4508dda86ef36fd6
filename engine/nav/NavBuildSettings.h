#pragma once

namespace engine {

// How a navigation mesh is built: the agent it is made for and the size of
// the voxels it is sampled with. Lengths in metres, the slope in degrees.
struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step an agent walks up.
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Cells along a side of one tile; only tiles that hold geometry are built.
    int tileSize = 64;
};

}  // namespace engine
