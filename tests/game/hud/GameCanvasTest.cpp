/*
 * Builds a small play scene around GameCanvas and checks what its buttons do to the popups, the
 * controls, the host, the store and the sounds. The constructor lays down the store flag, DataMgr
 * and Constant; Build() then adds the canvas, wires its fields and steps one frame, so a test that
 * cares about the start must prepare its state before Build(). Results are read from the objects'
 * active flags, from the log of host calls and from `raised`, where test handlers leave their
 * names in call order. Tests that call RestartEngine() repeat the constructor's set-up by hand
 * before building again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SignalTarget.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/player/Character_Movement.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/services/SoundBank.h"
#include "tests/support/EngineTest.h"

namespace {

using game::GAME_CONTROLS;
using game::GAME_POPUPS;
using game::GameCanvas;
using Lines = std::vector<std::string>;
using Handler = GameCanvas::Event::Handler;

// A hub with its three control sets, three popups, health labels and click
// players, beside a settings store and a host bridge that answers off Android.
class GameCanvasTest : public testing_support::EngineTest {
protected:
    GameCanvasTest() {
        engine().store().setInt("Guide", 0);
        world().createObject("DataMgr").addComponent<game::DataMgr>();
        world().createObject("Constant").addComponent<game::Constant>().isTest = false;
    }

    // Wires the fields by hand before Step(), because the canvas picks its first controls and
    // popup during that frame and needs full lists by then. A second call in one test adds another
    // canvas to the same world and points `canvas` at the newer one.
    void Build() {
        canvas = &world().createObject("Canvas").addComponent<GameCanvas>();
        // The order matters: tests compare active flags by position, and Switch_Control(TURRET) is
        // expected to show the third entry.
        for (const char* name : {"Character", "Ship", "Turret"}) {
            canvas->controls.push_back(world().createObject(name));
        }
        // Tests reach these by index too: 0 is Setting, 1 is Sandbox and 2 is Death.
        for (const char* name : {"Setting", "Sandbox", "Death"}) {
            canvas->popups.push_back(world().createObject(name));
        }
        canvas->health_Player = world().createObject("HealthPlayer").addComponent<engine::Text>();
        canvas->health_Ship = world().createObject("HealthShip").addComponent<engine::Text>();
        click = &world().createObject("Click").addComponent<engine::SoundPlayer>();
        sandboxSound = &world().createObject("SandboxSound").addComponent<engine::SoundPlayer>();
        // This player carries its own clip because it is started as a whole and checked with
        // isPlaying(). The click player gets none: the canvas plays clip_Click on it as a
        // one-shot.
        sandboxSound->setClip(game::SoundBank::Instance().click);
        canvas->audio_Click = click;
        canvas->audio_Sandbox = sandboxSound;
        canvas->clip_Click = game::SoundBank::Instance().click;
        Step();
    }

    // Reads each object's own flag in list order, so a whole list can be compared with one vector.
    static std::vector<bool> Shown(const std::vector<engine::Handle<engine::GameObject>>& list) {
        std::vector<bool> shown;
        for (const auto& object : list) {
            shown.push_back(object->activeSelf());
        }
        return shown;
    }

    // The hub's vehicle events, which the world keeps across loads.
    game::VehicleEvents& Events() { return game::GameState::of(world().services()).vehicleEvents; }

    // A handler that records its name when raised, bound to `target`.
    Handler Recording(engine::EngineObject& target, std::string operation) {
        // The callback keeps its own copy of the name, since the parameter is gone by the time the
        // event is raised. It also holds `this`, so it must not be raised after the fixture has
        // ended.
        return {engine::signalTarget(target), operation,
                [this, operation] { raised.push_back(operation); }};
    }

    // These point at the objects of the latest Build(), so a test that restarts the engine builds
    // again before it reads them.
    GameCanvas* canvas = nullptr;
    engine::SoundPlayer* click = nullptr;
    engine::SoundPlayer* sandboxSound = nullptr;
    Lines raised;
};

TEST_F(GameCanvasTest, StartsWithTheCharacterControlsNoPopupAndHostStateTwo) {
    Build();
    EXPECT_EQ(GameCanvas::Instance.in(world().services()), canvas);
    EXPECT_EQ(Shown(canvas->controls), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown(canvas->popups), (std::vector<bool>{false, false, false}));
    // The start goes through the no-popup state, whose host report is changeState2, and must send
    // it just once.
    EXPECT_EQ(log.count("changeState2"), 1u);
}

TEST_F(GameCanvasTest, ShowsOneOfEachListAndReportsThePopupToTheHost) {
    Build();
    struct Case {
        GAME_POPUPS popup;
        std::vector<bool> shown;
        const char* hostState;
    };
    // The rows run on one canvas, so each popup has to close the one before it, and NONE comes
    // last to prove that an open popup can be closed.
    const Case cases[] = {
        {GAME_POPUPS::SETTING, {true, false, false}, "changeState4"},
        {GAME_POPUPS::SANDBOX, {false, true, false}, "changeState6"},
        {GAME_POPUPS::DEATH, {false, false, true}, "changeState3"},
        {GAME_POPUPS::NONE, {false, false, false}, "changeState2"},
    };
    for (const Case& c : cases) {
        log.clear();
        canvas->Open_Popup(c.popup);
        EXPECT_EQ(Shown(canvas->popups), c.shown) << c.hostState;
        // Comparing the whole log, cleared at the top of the round, also rules out a second report
        // to the host.
        EXPECT_EQ(log.texts(), Lines{c.hostState});
    }
    canvas->Switch_Control(GAME_CONTROLS::TURRET);
    EXPECT_EQ(Shown(canvas->controls), (std::vector<bool>{false, false, true}));
    canvas->Switch_Control(GAME_CONTROLS::NONE);
    EXPECT_EQ(Shown(canvas->controls), (std::vector<bool>{false, false, false}));
}

TEST_F(GameCanvasTest, WhileTheTutorialGuidesAPopupOpensWithoutTellingTheHost) {
    Build();
    // The flag in GameState is enough to silence the host; no tutorial object is needed in the
    // scene.
    game::GameState::of(world().services()).guiding = true;
    log.clear();
    canvas->Button_Click("Sandbox");
    EXPECT_TRUE(canvas->popups[1]->activeSelf());
    EXPECT_EQ(log.count("changeState6"), 0u);
}

TEST_F(GameCanvasTest, ButtonsClickAndSoundAtTheStoredLoudnessAndActSilentlyAtZero) {
    // The stored loudness is a percentage: 50 must come out as a volume of 0.5, and 0 must play
    // nothing at all while the popups still open and close.
    for (const int volume : {50, 0}) {
        RestartEngine();
        engine().store().setInt("Guide", 0);
        engine().store().setInt("Sound", volume);
        world().createObject("DataMgr").addComponent<game::DataMgr>();
        world().createObject("Constant").addComponent<game::Constant>().isTest = false;
        Build();
        canvas->Button_Click("Sandbox");
        EXPECT_TRUE(canvas->popups[1]->activeSelf()) << volume;
        canvas->Button_Click("SandboxClose");
        canvas->Button_Click("Setting");
        EXPECT_TRUE(canvas->popups[0]->activeSelf()) << volume;
        canvas->Button_Click("SettingClose");
        // A name the canvas does not know changes no popup but still clicks, which is why it
        // counts among the presses below.
        canvas->Button_Click("NoSuchButton");
        EXPECT_EQ(Shown(canvas->popups), (std::vector<bool>{false, false, false}));
        if (volume == 0) {
            EXPECT_TRUE(click->oneShots().empty());
            EXPECT_FALSE(sandboxSound->isPlaying());
        } else {
            // Five presses, five clicks: Sandbox, SandboxClose, Setting, SettingClose and
            // NoSuchButton. The check is an ASSERT because back() on an empty list would be
            // undefined.
            ASSERT_EQ(click->oneShots().size(), 5u);
            EXPECT_FLOAT_EQ(click->oneShots().back().volumeScale, 0.5f);
            EXPECT_TRUE(sandboxSound->isPlaying());
            EXPECT_FLOAT_EQ(sandboxSound->volume(), 0.5f);
        }
    }
}

// The erase reaches for the sandbox manager; this scene has none, which it logs.
TEST_F(GameCanvasTest, EraseUsesAFreeEraseOrWaitsForTheRewardedVideo) {
    Build();
    world().createObject("SandboxMgr").addComponent<game::SandboxMgr>();
    // An erase lets go of the vehicle in reach.
    game::GameNews::of(world().services()).atVehicle.add([&](bool) { raised.push_back("erased"); });
    // One free erase is in stock, so the press must erase at once without a word to the host; the
    // empty log shows that no video was asked for.
    engine().store().setInt("EraseCount", 1);
    log.clear();
    canvas->Button_Click("Erase");
    EXPECT_EQ(raised, Lines{"erased"});
    EXPECT_TRUE(log.texts().empty());

    // Off Android the host grants the video at once; the erase follows the grant.
    engine().store().setInt("EraseCount", 0);
    raised.clear();
    canvas->Button_Click("Erase");
    // The host call shows up as two log entries, its name and then its argument. `raised` was
    // emptied before the press, so the single "erased" belongs to this grant.
    EXPECT_EQ(log.texts(), (Lines{"openVideo", "激励清除"}));
    EXPECT_EQ(raised, Lines{"erased"});
}

TEST_F(GameCanvasTest, HomeAndRespawnLeaveThroughTheLoader) {
    for (const auto& [button, scene] : {std::pair{"Home", "Main"}, std::pair{"Respawn", "Game"}}) {
        RestartEngine();
        engine().store().setInt("Guide", 0);
        world().createObject("DataMgr").addComponent<game::DataMgr>();
        world().createObject("Constant").addComponent<game::Constant>().isTest = false;
        int loaderBuilds = 0;
        // The loader scene does nothing but count its builds, which shows that the canvas went
        // there and did so once.
        scenes().registerScene({"Loading", nullptr, [&](engine::World&, engine::ScenePreparation*) {
                                    ++loaderBuilds;
                                }});
        Build();
        canvas->Button_Click(button);
        // The button leaves the name of the scene to go to in the store and loads "Loading"
        // instead of that scene. The change of scene is checked after the Step(), and `canvas` is
        // not touched again from there on.
        EXPECT_EQ(engine().store().getString("Scene"), scene);
        Step();
        EXPECT_EQ(scenes().activeSceneName(), "Loading");
        EXPECT_EQ(loaderBuilds, 1);
    }
}

TEST_F(GameCanvasTest, HealthShowsInTheGeneralFormatAndNitroNeedsItsSlider) {
    Build();
    // Whole numbers show without a decimal point, 87.5 keeps its fraction, and a third is cut to
    // seven significant digits.
    const std::pair<float, const char*> cases[] = {
        {100.0f, "100"}, {87.5f, "87.5"}, {-10.0f, "-10"}, {1.0f / 3.0f, "0.3333333"}};
    for (const auto& [value, shown] : cases) {
        canvas->UpdateHealth(true, value);
        EXPECT_EQ(canvas->health_Player->text(), shown);
    }
    canvas->UpdateHealth(false, 42.0f);
    EXPECT_EQ(canvas->health_Ship->text(), "42");
    // The flag picks the label: true writes the player's, false the ship's. The player's label
    // must still hold the last value of the loop.
    EXPECT_EQ(canvas->health_Player->text(), "0.3333333");

    canvas->UpdateNitro(0.5f);  // no slider: nothing happens
    auto& slider = world().createObject("Nitro").addComponent<engine::Slider>();
    canvas->nitro = slider;
    canvas->UpdateNitro(0.25f);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
}

TEST_F(GameCanvasTest, VehicleButtonsRaiseTheirEventsInOrderAndNothingWithoutSubscribers) {
    Build();
    canvas->Event_Click("Enter");  // nobody subscribed
    auto& ship = world().createObject("Ship");
    Events().OnEnter.add(Recording(ship, "Enter"));
    Events().OnEnter.add(Recording(ship, "Enter again"));
    // Same target and same operation as the first handler: the event must not merge equal entries,
    // so "Enter" is expected on both sides of "Enter again".
    Events().OnEnter.add(Recording(ship, "Enter"));  // twice: called twice
    Events().OnNitroUp.add(Recording(ship, "NitroUp"));
    canvas->Event_Click("Enter");
    canvas->Event_Click("NitroUp");
    // NitroDown has no subscriber and "Unknown" names no event; both must pass without a trace in
    // `raised`.
    canvas->Event_Click("NitroDown");
    canvas->Event_Click("Unknown");
    EXPECT_EQ(raised, (Lines{"Enter", "Enter again", "Enter", "NitroUp"}));
    EXPECT_TRUE(click->oneShots().empty()) << "vehicle buttons make no click";
}

TEST_F(GameCanvasTest, ClearingAndANewPlaySceneEmptyTheEventsRestoreGravityAndFillTheJetpack) {
    Build();
    auto& ship = world().createObject("Ship");
    Events().OnShootDown.add(Recording(ship, "ShootDown"));
    Events().AddedEvent = true;
    // The first way to empty the events: an explicit call, which must also reset AddedEvent. The
    // press that follows would leave "ShootDown" in `raised` if the handler had survived.
    canvas->ClearAllEvents();
    EXPECT_FALSE(Events().AddedEvent);
    canvas->Event_Click("ShootDown");
    EXPECT_TRUE(raised.empty());

    // Left over from an earlier load: a subscribed vehicle, a climb, spent
    // fuel; the tutorial's step stays.
    game::GameState& state = game::GameState::of(world().services());
    Events().OnExit.add(Recording(ship, "Exit"));
    Events().AddedEvent = true;
    state.Use_Gravity = false;
    state.Energy = 3.0f;
    state.tip_Index = 7;
    // The second way: a new canvas starting in the same world. GameState lives in the world's
    // services, so without this reset the old handler, the switched-off gravity and the 3 units of
    // fuel would carry over.
    Build();
    canvas->Event_Click("Exit");
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(Events().AddedEvent);
    EXPECT_TRUE(state.Use_Gravity);
    EXPECT_FLOAT_EQ(state.Energy, 10.0f);
    EXPECT_EQ(state.tip_Index, 7);
}

// The tutorial starts on this news: a popup it opens is then no longer the
// host's business.
TEST_F(GameCanvasTest, ThePlayScreenIsShownOnceItsFirstPopupAndControlsAreSet) {
    std::vector<std::vector<bool>> seen;
    // Subscribed before Build(), because the news comes during the frame that Build() steps.
    game::GameNews::of(world().services()).playScreenShown.add([&] {
        // The lists are copied inside the handler, so they show the state at the moment of the
        // news; reading them after Build() could not tell what came first.
        seen = {Shown(canvas->controls), Shown(canvas->popups)};
        raised.push_back("shown after " + std::to_string(log.count("changeState2")));
    });
    Build();
    EXPECT_EQ(seen, (std::vector<std::vector<bool>>{{true, false, false}, {false, false, false}}));
    // The number is the count of changeState2 lines when the news arrived: 1 means the host had
    // already been told. A single entry also means the news came once.
    EXPECT_EQ(raised, (Lines{"shown after 1"}));
}

}  // namespace
