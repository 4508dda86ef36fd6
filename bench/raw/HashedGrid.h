// Points on the floor (x and z) sorted into square cells through a hash
// table, for finding a point's neighbours: built once for a set of points,
// then asked for the points in any rectangle. Allocates nothing once its
// lists have grown to the number of points.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bench::raw {

class HashedGrid {
public:
    // Sorts points 0 to count-1, at `pointOf(i)` (an engine::Vec2 of x and
    // z), into cells `cellSize` wide.
    template <class PointOf>
    void build(uint32_t count, float cellSize, PointOf&& pointOf) {
        cellSize_ = cellSize;
        const uint32_t buckets = std::bit_ceil(std::max(2 * count, 2u));
        mask_ = buckets - 1;
        // Counts, then each bucket's end; filled from the ends back, each
        // entry becomes its bucket's start.
        starts_.assign(buckets + 1, 0);
        cells_.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            const engine::Vec2 at = pointOf(i);
            cells_[i] = {cellOf(at.x), cellOf(at.y)};
            ++starts_[bucketOf(cells_[i])];
        }
        for (uint32_t b = 1; b < buckets; ++b) {
            starts_[b] += starts_[b - 1];
        }
        starts_[buckets] = count;
        byBucket_.resize(count);
        for (uint32_t i = count; i-- > 0;) {
            byBucket_[--starts_[bucketOf(cells_[i])]] = i;
        }
    }

    // Calls `visit(i)` for every point in a cell the rectangle touches;
    // some of them lie outside the rectangle itself.
    template <class Visit>
    void forEachIn(float minX, float minZ, float maxX, float maxZ, Visit&& visit) const {
        const Cell low{cellOf(minX), cellOf(minZ)};
        const Cell high{cellOf(maxX), cellOf(maxZ)};
        for (int32_t z = low.z; z <= high.z; ++z) {
            for (int32_t x = low.x; x <= high.x; ++x) {
                const Cell cell{x, z};
                const uint32_t bucket = bucketOf(cell);
                for (uint32_t k = starts_[bucket]; k < starts_[bucket + 1]; ++k) {
                    const uint32_t i = byBucket_[k];
                    // A bucket may hold other cells too.
                    if (cells_[i].x == x && cells_[i].z == z) {
                        visit(i);
                    }
                }
            }
        }
    }

private:
    struct Cell {
        int32_t x;
        int32_t z;
    };

    int32_t cellOf(float coordinate) const {
        return static_cast<int32_t>(std::floor(coordinate / cellSize_));
    }
    uint32_t bucketOf(Cell cell) const {
        return (static_cast<uint32_t>(cell.x) * 73856093u ^
                static_cast<uint32_t>(cell.z) * 19349663u) &
               mask_;
    }

    float cellSize_ = 1.0f;
    uint32_t mask_ = 0;
    std::vector<uint32_t> starts_;
    std::vector<uint32_t> byBucket_;
    std::vector<Cell> cells_;
};

}  // namespace bench::raw
