/*
 * Turns triangles into a tiled Detour mesh. The build checks its input, sorts the triangles by the
 * tiles they reach, sizes the Detour mesh for that many tiles, and runs Recast on the tiles over
 * several threads. The worker threads only read the shared geometry and write their own result
 * slots; adding the tiles to the mesh is left to the calling thread once they have all stopped.
 * Tile memory belongs to the build until Detour accepts it.
 */
#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Polygon flags: every polygon the build keeps is walkable.
constexpr unsigned short kWalkableFlag = 1;
// Threads that build tiles side by side. Each tile is built on its own from
// the shared geometry, so they scale with the cores: the play scene's mesh
// is most of its load time, and a phone has four cores or more.
constexpr unsigned kMaxTileThreads = 4;
// Detour splits its 32-bit polygon references into salt, tile and polygon
// bits and needs at least 10 bits of salt.
constexpr int kTileAndPolyBits = 22;

// Frees each Recast object with the function that matches its type, so that the many early returns
// in buildTile need no clean-up of their own.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

using TileKey = std::pair<int, int>;

// One tile as Detour's own memory block. It has no destructor: the holder must hand the data to a
// mesh or pass it to dtFree. Null data stands for a tile that gave nothing, whether empty, failed
// or never started.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// Keeps recastConfig from dividing by a zero cell size. A length or slope that is not a number is
// refused too, since comparisons with it are false.
bool settingsAreSound(const NavBuildSettings& s) {
    return s.agentRadius >= 0.0f && s.agentHeight > 0.0f && s.agentMaxClimb >= 0.0f &&
           s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f && s.cellSize > 0.0f &&
           s.cellHeight > 0.0f && s.tileSize >= 8;
}

rcConfig recastConfig(const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the voxels do not promise an agent more
    // than it can do. A radius of 0.5 over cells of 0.2 is 2.5, which becomes 3 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // The border lets a tile see the geometry its agents' radius reaches into.
    cfg.borderSize = cfg.walkableRadius + 3;
    // The border lies on both sides: with the default settings it is 3 + 3 = 6 cells, so a tile of
    // 64 cells is sampled over 76.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    return cfg;
}

// Builds one tile from the triangles that touch it; empty when nothing in
// it is walkable.
TileData buildTile(const NavInputGeometry& geometry, const std::vector<int>& triangles,
                   const NavBuildSettings& settings, const float* origin, int tileX, int tileY) {
    rcConfig cfg = recastConfig(settings);
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The sampled box is the tile widened by the border. With the default settings a tile is 12.8
    // m wide and the border 1.2 m, so tile 1 covers 12.8 to 25.6 m from the origin and is sampled
    // from 11.6 to 26.8 m.
    cfg.bmin[0] = origin[0] + static_cast<float>(tileX) * tileWorld - border;
    cfg.bmin[1] = geometry.boundsMin().y;
    cfg.bmin[2] = origin[2] + static_cast<float>(tileY) * tileWorld - border;
    cfg.bmax[0] = origin[0] + static_cast<float>(tileX + 1) * tileWorld + border;
    cfg.bmax[1] = geometry.boundsMax().y + settings.agentHeight;
    cfg.bmax[2] = origin[2] + static_cast<float>(tileY + 1) * tileWorld + border;

    std::vector<int> tris;
    tris.reserve(triangles.size() * 3);
    // Copies this tile's indices only; they still point into the vertex list of the whole
    // geometry, which is passed along unchanged.
    for (const int t : triangles) {
        tris.insert(tris.end(), geometry.indices().begin() + t * 3,
                    geometry.indices().begin() + t * 3 + 3);
    }
    const int triCount = static_cast<int>(triangles.size());
    const float* verts = geometry.vertices().data();
    const int vertCount = static_cast<int>(geometry.vertices().size() / 3);

    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return {};
    }
    // Triangles start as not walkable, and the marking raises those that face up and are no
    // steeper than the limit. The others are rasterized all the same, so that walls still take up
    // space.
    std::vector<unsigned char> areas(triangles.size(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertCount, tris.data(), triCount,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb)) {
        return {};
    }
    // The order matters: the first filter makes low obstacles within climbing height walkable and
    // would undo the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        return {};
    }
    // The compact field replaces the voxel spans from here on. Freeing them now keeps peak memory
    // down while several tiles are built at once.
    solid.reset();
    // Erosion pulls the walkable area in by the agent's radius, so that polygons mark where its
    // centre may be. It has to come before the distance field, which in turn the regions are grown
    // from.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) ||
        !rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return {};
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    // No contours, like no polygons below, means that nothing here is walkable. That is an
    // ordinary result and gives an empty tile without a log line.
    if (!contours ||
        !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        contours->nconts == 0) {
        return {};
    }
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) ||
        polys->npolys == 0) {
        return {};
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        return {};
    }
    // Detour's default query filter passes a polygon only when it has some flag set, so one left
    // at 0 could not be searched or walked.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in metres, unlike the voxel counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tileX;
    params.tileY = tileY;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // dtCreateNavMeshData copies everything into one new block, so the Recast objects may be freed
    // on return.
    TileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        return {};
    }
    return tile;
}

// Builds every tile, in the order of `tiles`, on up to kMaxTileThreads
// threads (the calling one among them); once `cancelled` is set, the
// threads stop before their next tile.
std::vector<TileData> buildTiles(const NavInputGeometry& geometry,
                                 const std::map<TileKey, std::vector<int>>& tiles,
                                 const NavBuildSettings& settings, const float* origin,
                                 const std::atomic<bool>* cancelled) {
    // Pointers into the map let threads pick work by number; the map must stay unchanged until
    // they are done.
    std::vector<const std::pair<const TileKey, std::vector<int>>*> work;
    work.reserve(tiles.size());
    for (const auto& tile : tiles) {
        work.push_back(&tile);
    }
    std::vector<TileData> built(work.size());
    std::atomic<size_t> next{0};
    // Each thread draws the next number from the shared counter and writes just that slot, so no
    // lock is needed and the results keep the map's order whichever thread built them.
    const auto buildSome = [&] {
        for (size_t i = next++; i < work.size(); i = next++) {
            if (cancelled != nullptr && cancelled->load(std::memory_order_relaxed)) {
                return;
            }
            const auto& [key, triangles] = *work[i];
            built[i] = buildTile(geometry, triangles, settings, origin, key.first, key.second);
        }
    };
    // hardware_concurrency may give 0 when it does not know, hence the floor of 1. Eight cores and
    // 3 tiles give 3 threads: two helpers and the caller.
    const size_t threads = std::min<size_t>(
        {kMaxTileThreads, std::max(1u, std::thread::hardware_concurrency()), work.size()});
    {
        // A jthread joins when destroyed, so leaving this scope waits for the helpers before their
        // results are returned.
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < threads; ++i) {
            helpers.emplace_back(buildSome);
        }
        buildSome();
    }
    return built;
}

}  // namespace

NavMesh::~NavMesh() {
    dtFreeNavMesh(detour_);
}

std::unique_ptr<NavMesh> NavMesh::build(const NavInputGeometry& geometry,
                                        const NavBuildSettings& settings,
                                        const std::atomic<bool>* cancelled) {
    if (geometry.empty()) {
        Log::warning("navigation mesh: there is no walkable geometry to build from");
        return nullptr;
    }
    if (!settingsAreSound(settings)) {
        Log::error("navigation mesh: the build settings are out of range; nothing is built");
        return nullptr;
    }
    const rcConfig cfg = recastConfig(settings);
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The lowest corner of the geometry is the corner of tile 0, 0.
    const float origin[3] = {geometry.boundsMin().x, geometry.boundsMin().y,
                             geometry.boundsMin().z};

    // Sort the triangles into the tiles they reach (with the border), so that
    // empty space between areas makes no tiles at all.
    std::map<TileKey, std::vector<int>> tiles;
    const std::vector<float>& v = geometry.vertices();
    const std::vector<int>& idx = geometry.indices();
    // Widening by the border reaches below the origin at the low edge: -1.2 / 12.8 would give tile
    // -1, which is held at 0.
    const auto tileOf = [&](float world, float base) {
        return std::max(0, static_cast<int>(std::floor((world - base) / tileWorld)));
    };
    // A triangle goes by its bounding rectangle, so it may also land in a tile it misses. With the
    // default settings, one from x = 11 to 12 m past the origin is widened to 9.8 to 13.2 and goes
    // to tiles 0 and 1.
    for (size_t t = 0; t < geometry.triangleCount(); ++t) {
        float minX = v[idx[t * 3] * 3], maxX = minX;
        float minZ = v[idx[t * 3] * 3 + 2], maxZ = minZ;
        for (size_t c = 1; c < 3; ++c) {
            minX = std::min(minX, v[idx[t * 3 + c] * 3]);
            maxX = std::max(maxX, v[idx[t * 3 + c] * 3]);
            minZ = std::min(minZ, v[idx[t * 3 + c] * 3 + 2]);
            maxZ = std::max(maxZ, v[idx[t * 3 + c] * 3 + 2]);
        }
        for (int ty = tileOf(minZ - border, origin[2]); ty <= tileOf(maxZ + border, origin[2]);
             ++ty) {
            for (int tx = tileOf(minX - border, origin[0]); tx <= tileOf(maxX + border, origin[0]);
                 ++tx) {
                tiles[{tx, ty}].push_back(static_cast<int>(t));
            }
        }
    }

    // The smallest power of two that holds the tiles: 100 tiles take 7 bits (128), which leaves 15
    // bits, or 32768 polygons for a tile.
    int tileBits = 0;
    while ((1 << tileBits) < static_cast<int>(tiles.size())) {
        ++tileBits;
    }
    // At least 10 bits must remain for polygons, so 4096 tiles still fit and 4097 do not.
    if (kTileAndPolyBits - tileBits < 10) {
        Log::error("navigation mesh: " + std::to_string(tiles.size()) +
                   " tiles are more than one mesh can hold; raise the tile size");
        return nullptr;
    }
    dtNavMeshParams params{};
    rcVcopy(params.orig, origin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kTileAndPolyBits - tileBits);
    dtNavMesh* detour = dtAllocNavMesh();
    if (!detour || dtStatusFailed(detour->init(&params))) {
        dtFreeNavMesh(detour);
        Log::error("navigation mesh: Detour refused the mesh parameters");
        return nullptr;
    }
    // The NavMesh owns the Detour mesh from here on, so the returns below free it as well.
    std::unique_ptr<NavMesh> mesh(new NavMesh(detour, 0, settings));
    std::vector<TileData> built = buildTiles(geometry, tiles, settings, origin, cancelled);
    // The finished tiles have not been handed to Detour yet, so they are freed here by hand.
    if (cancelled != nullptr && cancelled->load(std::memory_order_relaxed)) {
        for (const TileData& tile : built) {
            dtFree(tile.data);
        }
        return nullptr;
    }
    for (const TileData& tile : built) {
        if (!tile.data) {
            continue;
        }
        // With DT_TILE_FREE_DATA Detour takes over the data, but only when the call succeeds; a
        // refused tile is still ours to free. Adding links a tile to its neighbours and so changes
        // the mesh, which is why it runs on one thread.
        if (dtStatusFailed(detour->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
            continue;
        }
        ++mesh->tileCount_;
    }
    if (mesh->tileCount_ == 0) {
        Log::warning("navigation mesh: nothing in the geometry is walkable");
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
