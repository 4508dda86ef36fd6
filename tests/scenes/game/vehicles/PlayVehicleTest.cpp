/*
 * Sets up the play scene for vehicle tests through picks, shots and walks. SetUp opens the scene
 * first, since the helpers act on its objects. Placed units are read from the sandbox's item list;
 * the turret and gauge are looked up by name or path.
 */
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/Turret.h"

namespace testing_support {

namespace {
// The plaza's turret stands 5 metres past this point, which lies outside
// its volume.
constexpr engine::Vec3 kBeforeTurret{-3.0f, 0.01f, 2.0f};
}  // namespace

void PlayVehicleTest::SetUp() {
    OpenPlayScene();
    Simulate(0.5f);
}

engine::GameObject& PlayVehicleTest::PlaceAhead(std::string_view page, int index) {
    Pick(page, index);
    // Counted before the shot: one more afterwards, say 3 then 4, shows that the last item is the
    // new unit.
    const size_t before = Sandbox().allItems.size();
    Fire(0.1f);
    Simulate(0.3f);
    if (Sandbox().allItems.size() != before + 1 || !Sandbox().allItems.back()) {
        ADD_FAILURE() << "nothing placed from " << page;
        // ADD_FAILURE does not end the test, so the reference returned must still name a live
        // object.
        return Player();
    }
    return *Sandbox().allItems.back();
}

game::Ship& PlayVehicleTest::PlaceFighter() {
    return *PlaceAhead("Ships", 0).getComponentInChildren<game::Ship>();
}

void PlayVehicleTest::PutPlayerAt(engine::Vec3 position) {
    Player().transform().setPosition(position);
    // Identity, w first: no turn, hence facing +Z.
    Player().transform().setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Step(2);
}

void PlayVehicleTest::WalkUpToTurret() {
    PutPlayerAt(kBeforeTurret);
    // Checked before walking, so a button shown later comes from the walk.
    EXPECT_FALSE(Shows(kEnter));
    Walk({0.0f, 100.0f}, 0.8f);
    Step(2);
}

game::Turret& PlayVehicleTest::PlazaTurret() {
    return *Object("Turret0")->getComponent<game::Turret>();
}

float PlayVehicleTest::HealthOf(const engine::GameObject& unit) {
    return unit.getComponent<game::SandboxItem>()->currHealth;
}

float PlayVehicleTest::NitroShown() {
    return Object(kNitroGauge)->getComponent<engine::Slider>()->value();
}

}  // namespace testing_support
