/*
 * Builds the tutorial's scene in the constructor and gives tests ways to act on it. Each control
 * is made by Control() on top of Panel() and gets two handlers: one counts clicks for Clicks() to
 * read, the other passes set-up presses to the guide. Tap() sends its press through the engine's
 * input rather than calling a handler, so whatever lies over a control can affect the result.
 */
#include "tests/game/menus/GuideTest.h"

#include "engine/input/PointerEvent.h"
#include "game/player/Camera_Rotation.h"

namespace testing_support {
namespace {

// The controls by their object names, in the order of GuideRects.
constexpr std::array<const char*, 7> kControlNames = {
    "Sandbox_Btn", "Paper", "Allies", "SelectItem (2)", "Close_Btn", "Shoot_Btn", "MainGun"};

}  // namespace

// Members are initialised in the order the header declares them, so canvasRect must stay ahead of
// canvas, which is added to its object.
GuideTest::GuideTest()
    : canvasRect(engine::RectTransform::create(world(), "Canvas")),
      canvas(canvasRect.gameObject().addComponent<engine::Canvas>()) {
    // Control i starts at x = 100 + 200 * i and is 150 wide, which leaves gaps of 50; the last, i
    // = 6, spans 1300 to 1450.
    for (size_t i = 0; i < controls.size(); ++i) {
        controls[i] = &Control(kControlNames[i], {100.0f + 200.0f * static_cast<float>(i), 100.0f});
    }
    engine::RectTransform& maskRect =
        engine::RectTransform::create(world(), "GuideMask", &canvasRect);
    // With the anchors at opposite corners, a size delta of zero makes the mask exactly as large
    // as the canvas.
    maskRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    maskRect.setSizeDelta({0.0f, 0.0f});
    mask = &maskRect.gameObject().addComponent<CountingGuideMask>();
    hand = &Panel("Hand", {0.0f, 0.0f}, {50.0f, 50.0f});
    hand->gameObject().setActive(false);

    engine::GameObject& guideObject = world().createObject("GuideMgr");
    guide = &guideObject.addComponent<game::GuideMgr>();
    engine::GameObject& rig = world().createObject("CameraRig");
    engine::GameObject& pitchPivot = world().createObject("Root", &rig.transform());
    camera = &rig.addComponent<game::Camera_Rotation>();
    camera->root = pitchPivot.transform();
    guide->mask = mask;
    guide->rotation = camera;
    guide->hand = hand->gameObject();
    // The indices follow kControlNames, so a change of order there must be made here too.
    game::GuideRects& rects = guide->guideRects;
    rects.sandbox_Btn = controls[0];
    rects.paper_Btn = controls[1];
    rects.allies_Btn = controls[2];
    rects.select_Btn = controls[3];
    rects.sandbox_Close = controls[4];
    rects.shoot_Btn = controls[5];
    rects.weapon_Btn = controls[6];
    for (int step = 0; step < 13; ++step) {
        engine::GameObject& tip =
            Panel("Tips_" + std::to_string(step), {0.0f, 800.0f}, {300.0f, 100.0f}).gameObject();
        tip.setActive(false);
        guide->guideTips.push_back(tip);
    }
    mask->gameObject().setActive(false);
}

engine::RectTransform& GuideTest::Panel(const std::string& name, engine::Vec2 lowerLeft,
                                        engine::Vec2 size, engine::RectTransform* parent) {
    engine::RectTransform& rect =
        engine::RectTransform::create(world(), name, parent ? parent : &canvasRect);
    // Anchors and pivot all at the lower-left corner make the anchored position the offset between
    // the two lower-left corners.
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setAnchoredPosition(lowerLeft);
    rect.setSizeDelta(size);
    return rect;
}

engine::RectTransform& GuideTest::Control(const std::string& name, engine::Vec2 lowerLeft) {
    engine::RectTransform& rect = Panel(name, lowerLeft, {150.0f, 80.0f});
    rect.gameObject().addComponent<engine::Image>();
    auto& button = rect.gameObject().addComponent<engine::Button>();
    // A name outside the list still gives a button, but one without handlers.
    for (size_t i = 0; i < kControlNames.size(); ++i) {
        if (name == kControlNames[i]) {
            button.onClick.add([this, i] { ++clicks_[i]; });
            // The set-up reports each of these presses to the guide too.
            engine::GameObject* control = &rect.gameObject();
            // The handler reads guide when it runs; the constructor makes the controls first, so
            // the pointer is still null here.
            button.onClick.addSetup([this, control] { guide->GuideClick(control); });
        }
    }
    return rect;
}

// An unknown name gives 0, so a misspelt one looks like a control nobody clicked.
int GuideTest::Clicks(const std::string& name) const {
    for (size_t i = 0; i < kControlNames.size(); ++i) {
        if (name == kControlNames[i]) {
            return clicks_[i];
        }
    }
    return 0;
}

void GuideTest::Tap(engine::Vec2 point) {
    engine().input().feedPointer(
        {engine::kMousePointerId, engine::PointerInput::Phase::Down, point});
    Step();
    engine().input().feedPointer({engine::kMousePointerId, engine::PointerInput::Phase::Up, point});
    Step();
}

engine::Vec3 GuideTest::Corner(const engine::RectTransform& rect) {
    return rect.worldCorners()[3];
}

}  // namespace testing_support
