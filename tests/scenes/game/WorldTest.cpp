#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationService.h"
#include "engine/nav/WalkableSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "scenes/game/Places.h"
#include "scenes/game/WorldBuilder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec3;
using scenes::Place;

// The placement rays' layers: the ground and the raised ground.
constexpr int32_t kPlacementLayers = (1 << 0) | (1 << scenes::kRaisedLayer);

class WorldTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        scenes::buildWorld(world());
        Step();
    }

    // The tag of the ground within `depth` below `point`, or "" for none.
    std::string GroundBelow(const Vec3& point, float depth = 1.0f) {
        const auto hit =
            engine().physics().raycast(point, {0.0f, -1.0f, 0.0f}, depth, kPlacementLayers);
        return hit && hit->collider ? hit->collider->gameObject().tag() : std::string();
    }
};

TEST_F(WorldTest, EverySpawnPointStandsOnConcreteJustAboveIt) {
    ASSERT_EQ(scenes::places().size(), 4u);
    for (const Place& place : scenes::places()) {
        SCOPED_TRACE(std::string(place.objectName));
        EXPECT_EQ(GroundBelow(place.spawn), "Concrete");
        // The floor top is just below the standing point, not further down.
        EXPECT_EQ(GroundBelow(place.spawn, Place::kSpawnHeight - 0.05f), "");
        EXPECT_NE(world().find(place.objectName), nullptr);
    }
}

// The places stand where the content files put them, in teleport order.
TEST_F(WorldTest, PlacesAreTheTeleportPoints) {
    const struct {
        Vec3 spawn;
        const char* name;
    } expected[] = {{{5, 0.5f, 0}, "当前位置：出生点"},
                    {{250, 143, 475}, "当前位置：太空航母"},
                    {{-598, 357, 434}, "当前位置：星球内部"},
                    {{-1500, 432, -150}, "当前位置：太空星舰"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(scenes::places()[i].spawn, expected[i].spawn) << i;
        EXPECT_EQ(scenes::places()[i].name, expected[i].name) << i;
    }
}

// Each place has ground the placement gun refuses (grating, glass, hull,
// rock), each such floor is what a ray straight down meets, and every
// pickup spot lies on ground.
TEST_F(WorldTest, EveryPlaceHasGroundThatIsNotConcreteAndGroundUnderItsPickups) {
    for (const Place& place : scenes::places()) {
        SCOPED_TRACE(std::string(place.objectName));
        int refused = 0;
        for (const scenes::Piece& piece : place.pieces) {
            if (piece.kind != scenes::PieceKind::Floor || piece.tag == scenes::kConcreteTag) {
                continue;
            }
            const Vec3 top = place.origin() + piece.position + Vec3(0.0f, piece.size.y, 0.0f);
            EXPECT_EQ(GroundBelow(top + Vec3(0.0f, 0.5f, 0.0f)), piece.tag);
            ++refused;
        }
        EXPECT_GT(refused, 0);
        EXPECT_GE(place.pickupSpots.size(), 3u);
        for (const Vec3& spot : place.pickupSpots) {
            EXPECT_NE(GroundBelow(spot), "") << spot.x << ", " << spot.y << ", " << spot.z;
        }
    }
}

// The spawn point's plaza is open Concrete for a big fight: rays falling
// on a 5 m grid over a 120 m square round the spawn point nearly all meet
// Concrete, the cover and the grating taking only a few.
TEST_F(WorldTest, SpawnPlazaIsOpenConcrete) {
    const Place& spawn = scenes::places()[0];
    int rays = 0;
    int concrete = 0;
    for (float x = -60.0f; x <= 60.0f; x += 5.0f) {
        for (float z = -60.0f; z <= 60.0f; z += 5.0f) {
            ++rays;
            concrete += GroundBelow(spawn.origin() + Vec3(x, 0.5f, z)) == "Concrete" ? 1 : 0;
        }
    }
    EXPECT_GT(concrete, rays * 9 / 10) << concrete << " of " << rays;
}

// The whole world draws with few meshes, so the renderer needs few draws,
// and has one sun.
TEST_F(WorldTest, PiecesShareOneMeshAndTheWorldHasOneSun) {
    std::set<const engine::Mesh*> meshes;
    size_t renderers = 0;
    int suns = 0;
    for (engine::GameObject* root : world().roots()) {
        for (auto* renderer : root->getComponentsInChildren<engine::MeshRenderer>()) {
            meshes.insert(renderer->mesh().get());
            ++renderers;
        }
        suns += static_cast<int>(root->getComponentsInChildren<engine::Light>().size());
    }
    EXPECT_EQ(meshes.size(), 1u);
    EXPECT_GT(renderers, 100u);
    EXPECT_LT(renderers, 400u);
    EXPECT_EQ(suns, 1);
}

// One build of the navigation mesh, as the play scene makes it, checked at
// every place: the spawn point is on it and scenery is not, the pickups
// can be walked to (up ramps and stairs onto raised ground), and at the
// spawn point two spots 30 m apart are joined by a path about that long.
TEST_F(WorldTest, NavigationMeshCoversEveryPlace) {
    auto mesh = engine::NavMesh::build(engine::WalkableSurface::gather(world()));
    ASSERT_NE(mesh, nullptr);
    engine::NavigationService& navigation = engine().navigation();
    navigation.setNavMesh(std::move(mesh));

    for (const Place& place : scenes::places()) {
        SCOPED_TRACE(std::string(place.objectName));
        const auto onMesh = navigation.closestPoint(place.origin());
        ASSERT_TRUE(onMesh);
        EXPECT_NEAR(onMesh->y, place.origin().y, 0.3f);
        EXPECT_NEAR(onMesh->x, place.origin().x, 0.3f);
        // Scenery out of reach has no mesh on it.
        for (const scenes::Piece& piece : place.pieces) {
            if (piece.scenery) {
                const Vec3 top = place.origin() + piece.position + Vec3(0, piece.size.y, 0);
                const auto near = navigation.closestPoint(top);
                EXPECT_TRUE(!near || near->y > top.y + 1.0f) << top.x << ", " << top.y;
            }
        }
        for (const Vec3& spot : place.pickupSpots) {
            EXPECT_TRUE(
                navigation.pathLength(place.origin(), spot - Vec3(0, Place::kSpawnHeight, 0)))
                << spot.x << ", " << spot.y << ", " << spot.z;
        }
    }
    const Place& spawn = scenes::places()[0];
    const Vec3 from = spawn.origin() + Vec3(-15.0f, 0.0f, -10.0f);
    const auto length = navigation.pathLength(from, from + Vec3(30.0f, 0.0f, 0.0f));
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 30.0f, 1.0f);
}

}  // namespace
