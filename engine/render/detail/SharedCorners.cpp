#include "engine/render/detail/SharedCorners.h"

#include <array>
#include <map>

namespace engine {
namespace {

using Corner = std::array<float, 3>;

// The shared vertices made so far at each place, each with whether a
// triangle already lights itself by it, which fixes its normal.
class Corners {
public:
    explicit Corners(SharedCorners& out) : out_(out) {}

    // A vertex at `position` that lights a triangle of `normal`, or none.
    bool findLit(const Vec3& position, const Vec3& normal, uint32_t& found) const {
        for (const Slot& slot : at(position)) {
            if (slot.lights && out_.vertices[slot.vertex].normal == normal) {
                found = slot.vertex;
                return true;
            }
        }
        return false;
    }
    // A vertex at `position` that lights no triangle yet, now lighting one of
    // `normal`; or none.
    bool claimFree(const Vec3& position, const Vec3& normal, uint32_t& found) {
        for (Slot& slot : places_[key(position)]) {
            if (!slot.lights) {
                slot.lights = true;
                out_.vertices[slot.vertex].normal = normal;
                found = slot.vertex;
                return true;
            }
        }
        return false;
    }
    // Any vertex at `position`, made when there is none.
    uint32_t any(const Vec3& position, const Vec3& normal) {
        const std::vector<Slot>& slots = at(position);
        return slots.empty() ? make(position, normal, false) : slots.front().vertex;
    }
    uint32_t make(const Vec3& position, const Vec3& normal, bool lights) {
        const auto vertex = static_cast<uint32_t>(out_.vertices.size());
        out_.vertices.push_back({position, normal});
        places_[key(position)].push_back({vertex, lights});
        return vertex;
    }

private:
    struct Slot {
        uint32_t vertex;
        bool lights;
    };
    static Corner key(const Vec3& position) { return {position.x, position.y, position.z}; }
    const std::vector<Slot>& at(const Vec3& position) const {
        static const std::vector<Slot> kNone;
        const auto found = places_.find(key(position));
        return found == places_.end() ? kNone : found->second;
    }

    SharedCorners& out_;
    std::map<Corner, std::vector<Slot>> places_;
};

}  // namespace

SharedCorners shareCorners(const Mesh& mesh) {
    SharedCorners out;
    Corners corners(out);
    const std::vector<Mesh::Vertex>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    out.indices.reserve(indices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array<Vec3, 3> positions = {vertices[indices[first]].position,
                                               vertices[indices[first + 1]].position,
                                               vertices[indices[first + 2]].position};
        const Vec3& normal = vertices[indices[first]].normal;
        // The corner that lights the triangle: one already lit alike, else a
        // free one, else a new vertex at the first corner.
        int lit = -1;
        uint32_t lighting = 0;
        for (int k = 0; k < 3 && lit < 0; ++k) {
            lit = corners.findLit(positions[k], normal, lighting) ? k : -1;
        }
        for (int k = 0; k < 3 && lit < 0; ++k) {
            lit = corners.claimFree(positions[k], normal, lighting) ? k : -1;
        }
        if (lit < 0) {
            lit = 0;
            lighting = corners.make(positions[0], normal, true);
        }
        // Turned round so that it comes last, which keeps the winding.
        out.indices.push_back(corners.any(positions[(lit + 1) % 3], normal));
        out.indices.push_back(corners.any(positions[(lit + 2) % 3], normal));
        out.indices.push_back(lighting);
    }
    return out;
}

}  // namespace engine
