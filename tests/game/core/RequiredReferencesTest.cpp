/*
 * Checks that RequireReferences reports unset fields and absent managers, once each, and only
 * after a frame has run. The sample component asks for the check in awake, and the tests differ in
 * whether its needs are met before then, later or not at all.
 */
#include <gtest/gtest.h>

#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "game/core/RequiredReferences.h"
#include "tests/support/EngineTest.h"

namespace {

// A component that needs two of its fields and a manager.
struct Needy : engine::Component {
    engine::Handle<engine::GameObject> target;
    engine::Template shot;
    bool managerThere = false;

    // The manager test is passed as a function so that it can be evaluated at the later check, not
    // while the component wakes.
    void awake() override {
        game::RequireReferences(*this, "Needy",
                                {game::Field("target", target), game::Field("shot", shot),
                                 game::InScene("Manager", [this] { return managerThere; })});
    }
};

class RequiredReferencesTest : public testing_support::EngineTest {};

TEST_F(RequiredReferencesTest, WhatIsMissingOnceTheFrameHasRunIsReportedOnceEach) {
    Needy& needy = world().createObject("Needy").addComponent<Needy>();
    // Filled after the component woke, as a set-up in code does.
    needy.target = world().createObject("Target");
    EXPECT_TRUE(log.texts().empty()) << "nothing is judged before the frame";
    // Several frames, so a report repeated in each one would show up as extra lines.
    Step(3);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"Needy on \"Needy\": the field shot is not set",
                                        "Needy on \"Needy\": there is no Manager in the scene"}));
}

TEST_F(RequiredReferencesTest, ASceneBuiltCompleteReportsNothing) {
    {
        // Holds back activation until the block ends, so the component wakes with its fields
        // already filled.
        engine::World::ActivationHold hold(world());
        Needy& needy = world().createObject("Needy").addComponent<Needy>();
        needy.target = world().createObject("Target");
        needy.shot = engine::Template("Shot", [](engine::GameObject&) {});
        needy.managerThere = true;
    }
    Step(3);
    EXPECT_TRUE(log.texts().empty());
}

}  // namespace
