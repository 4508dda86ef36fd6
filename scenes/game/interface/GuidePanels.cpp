#include "scenes/game/interface/GuidePanels.h"

#include <string>

#include "engine/scene/World.h"
#include "game/menus/GuideMask.h"
#include "game/menus/GuideMgr.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/HubCalls.h"
#include "scenes/game/interface/PlayInterface.h"
#include "scenes/game/interface/PlayWidgets.h"

namespace scenes {
namespace {

constexpr int kSteps = 13;
constexpr int kWelcomeStep = 1;
constexpr int kGuideCanvasOrder = 50;
constexpr engine::Color kMask{0.0f, 0.0f, 0.0f, 0.65f};
// Opaque, so that nothing under a tip shows through its text, and edged so
// that a tip stands out from the picker behind it.
constexpr engine::Color kTipBack{0.04f, 0.06f, 0.14f, 1.0f};
constexpr engine::Color kTipEdge{0.3f, 0.55f, 0.9f, 1.0f};
constexpr float kTipEdgeWidth = 4.0f;

// A tip's edge on the panel itself and its face inside; the face takes no
// touches.
engine::Image& edgedFace(engine::World& world, engine::RectTransform& panel) {
    engine::Image& edge = coloured(panel, kTipEdge);
    engine::RectTransform& face = fullPanel(world, "Face", panel);
    face.setSizeDelta(engine::Vec2(-2.0f * kTipEdgeWidth));
    coloured(face, kTipBack).setRaycastTarget(false);
    return edge;
}

// The tip of one step, a banner across the middle of the screen that the
// tutorial moves up or down, away from the control it points at; touches go
// through it.
engine::GameObject& tipPanel(engine::World& world, engine::RectTransform& canvas, int step) {
    engine::RectTransform& panel = element(world, "Tip (" + std::to_string(step) + ")", canvas,
                                           {0.0f, 0.0f}, {1100.0f, 120.0f});
    edgedFace(world, panel).setRaycastTarget(false);
    localisedLabel(fullPanel(world, "Text", panel), "tip_" + std::to_string(step), 40);
    panel.gameObject().setActive(false);
    return panel.gameObject();
}

// The welcome step has no mask: its panel waits for "Tips_1".
engine::GameObject& welcomePanel(engine::World& world, engine::RectTransform& canvas,
                                 PlayInterface& ui) {
    engine::RectTransform& panel = element(world, "Tip (" + std::to_string(kWelcomeStep) + ")",
                                           canvas, {0.0f, 60.0f}, {1100.0f, 380.0f});
    edgedFace(world, panel);
    localisedLabel(element(world, "Text", panel, {0.0f, 70.0f}, {1000.0f, 200.0f}),
                   "tip_" + std::to_string(kWelcomeStep), 44);
    engine::Button& ok =
        textButton(world, "Tips_1", panel, {0.0f, -110.0f}, {360.0f, 100.0f}, "tip_ok");
    ok.onClick.addSetup(guideClick(ui.guide, ok.gameObject()));
    panel.gameObject().setActive(false);
    return panel.gameObject();
}

}  // namespace

void buildGuidePanels(engine::World& world, PlayInterface& ui) {
    engine::RectTransform& canvas = screenCanvas(world, "GuideCanvas", kGuideCanvasOrder);
    engine::RectTransform& maskRect = fullPanel(world, "GuideMask", canvas);
    auto& mask = maskRect.gameObject().addComponent<game::GuideMask>();
    mask.setColor(kMask);
    maskRect.gameObject().setActive(false);

    engine::RectTransform& hand = element(world, "Hand", canvas, {0.0f, 0.0f}, {110.0f, 110.0f});
    // The finger's tip is the hand's pivot, at the picture's upper left.
    hand.setPivot({0.2f, 0.85f});
    picture(hand, "Sprites/Hand");
    hand.gameObject().setActive(false);

    game::GuideMgr* guide = ui.guide.get();
    // Without a tutorial the canvas, mask and hand are still made, but hidden; no tips are built
    // and `ui.guideTips` stays empty.
    if (!guide) {
        return;
    }
    guide->mask = mask;
    guide->hand = hand.gameObject();
    for (int step = 0; step < kSteps; ++step) {
        // Pushed in step order with none skipped, which keeps index and step equal.
        guide->guideTips.push_back(step == kWelcomeStep ? welcomePanel(world, canvas, ui)
                                                        : tipPanel(world, canvas, step));
    }
    ui.guideTips = guide->guideTips;
    // A reference, so the assignments below change the tutorial's own record and not a copy.
    game::GuideRects& rects = guide->guideRects;
    rects.sandbox_Btn = ui.sandboxButton;
    rects.paper_Btn = ui.paperTab;
    rects.allies_Btn = ui.alliesTab;
    rects.select_Btn = ui.selectItem;
    rects.sandbox_Close = ui.closeButton;
    rects.shoot_Btn = ui.fireButton;
    rects.weapon_Btn = ui.mainGunButton;
}

}  // namespace scenes
