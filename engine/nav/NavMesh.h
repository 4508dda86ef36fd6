#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavInputGeometry.h"

class dtNavMesh;

namespace engine {

// A tiled navigation mesh: the walkable surface agents plan and move on.
// Only tiles that hold geometry exist, so far-apart areas cost only their own
// tiles. Once built it does not change; the navigation service uses it on the
// main thread.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh from `geometry`. A pure function that touches no world,
    // so it may run on a worker thread. Empty geometry, bad settings or a
    // surface with nothing walkable give nullptr and a log line. Once
    // `cancelled` is set, the build stops after the tile it is on and gives
    // nullptr, with no line.
    static std::unique_ptr<NavMesh> build(const NavInputGeometry& geometry,
                                          const NavBuildSettings& settings = {},
                                          const std::atomic<bool>* cancelled = nullptr);

    int tileCount() const { return tileCount_; }
    const NavBuildSettings& settings() const { return settings_; }
    dtNavMesh& detour() const { return *detour_; }

private:
    NavMesh(dtNavMesh* detour, int tileCount, const NavBuildSettings& settings)
        : detour_(detour), tileCount_(tileCount), settings_(settings) {}

    dtNavMesh* detour_;
    int tileCount_;
    NavBuildSettings settings_;
};

}  // namespace engine
