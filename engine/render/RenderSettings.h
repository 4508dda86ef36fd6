#pragma once

#include "engine/core/Math.h"

namespace engine {

// The scene's lighting and air, when no Light component says otherwise.
struct RenderSettings {
    // The way the sunlight travels, and its colour.
    Vec3 lightDirection{0.4f, -0.8f, 0.45f};
    Color lightColor{1.0f, 0.97f, 0.9f, 1.0f};
    // The light of the sky on what faces up, and of the ground on what faces
    // down; a surface between them takes a blend by how far it turns.
    Color ambient{0.22f, 0.24f, 0.3f, 1.0f};
    Color groundAmbient{0.1f, 0.1f, 0.12f, 1.0f};
    // The sun's shadows, over the first shadowDistance metres of the view.
    // Every mesh near that part is drawn once more, into the shadow map,
    // and each pixel there reads the map: on a software rasteriser a frame
    // of the 200-unit fight costs 6 to 8 ms more processor time with them,
    // and one of the 1,000-unit fight about 15 (docs/performance.md).
    bool shadows = true;
    float shadowDistance = 40.0f;
    // Surfaces fade into the fog colour from fogStart to fogEnd metres from
    // the camera.
    Color fogColor{0.02f, 0.025f, 0.05f, 1.0f};
    float fogStart = 80.0f;
    float fogEnd = 450.0f;
    // The starfield's two veils of nebula, added over the camera's clear
    // colour where the veils are thick; black for bare stars.
    Color nebulaInner{0.0f, 0.0f, 0.0f, 1.0f};
    Color nebulaOuter{0.0f, 0.0f, 0.0f, 1.0f};
    // A planet hung in the starfield: where it lies from every camera, how
    // wide it looks (radians from its middle to its rim; 0 for none) and
    // its colour where the sun lights it.
    Vec3 planetDirection{0.0f, 0.3f, 1.0f};
    float planetRadius = 0.0f;
    Color planetColor{0.5f, 0.6f, 0.8f, 1.0f};
    // Behind everything when there is no camera.
    Color noCameraColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
