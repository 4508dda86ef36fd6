#include "game/menus/GuideMgr.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SignalTarget.h"
#include "engine/ui/Canvas.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/MessageMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/menus/GuideMask.h"
#include "game/menus/GuideStep.h"
#include "game/player/Camera_Rotation.h"
#include "game/player/LookJoystick.h"
#include "game/player/PlayControls.h"

namespace game {
namespace {

using RectField = engine::Handle<engine::RectTransform> GuideRects::*;

constexpr int32_t kAnyStep = -1;

// The camera angles, in degrees, that put a placed object in view.
struct GuideAngle {
    float pitch;
    float heading;
};

// What a press does while guiding: the control's name and the step at which
// it counts lead to the next step, with the hole over `hole` (none: a tip
// panel alone) and, before that, the camera turned to `angle`.
struct Advance {
    const char* name;
    int32_t atStep;
    RectField hole;
    int32_t nextStep;
    std::optional<GuideAngle> angle;
};

// The first row that matches a press is taken.
const Advance kAdvances[] = {
    {"Sandbox_Btn", GuideStep::OpenSandbox, nullptr, GuideStep::ReadWelcome, std::nullopt},
    {"Sandbox_Btn", GuideStep::ReopenSandbox, &GuideRects::allies_Btn, GuideStep::OpenAlliesPage,
     std::nullopt},
    {"Tips_1", kAnyStep, &GuideRects::paper_Btn, GuideStep::OpenPaperPage, std::nullopt},
    {"Paper", kAnyStep, &GuideRects::select_Btn, GuideStep::ChoosePaper, std::nullopt},
    {"SelectItem (2)", GuideStep::ChoosePaper, &GuideRects::sandbox_Close,
     GuideStep::ClosePickerForPaper, std::nullopt},
    {"SelectItem (2)", GuideStep::ChooseAlly, &GuideRects::sandbox_Close,
     GuideStep::ClosePickerForAlly, std::nullopt},
    {"Close_Btn", GuideStep::ClosePickerForPaper, &GuideRects::shoot_Btn, GuideStep::PlacePaper,
     GuideAngle{7.5f, 19.0f}},
    {"Close_Btn", GuideStep::ClosePickerForAlly, &GuideRects::shoot_Btn, GuideStep::PlaceAlly,
     GuideAngle{7.5f, -19.0f}},
    {"Allies", kAnyStep, &GuideRects::select_Btn, GuideStep::ChooseAlly, std::nullopt},
    {"MainGun", kAnyStep, &GuideRects::shoot_Btn, GuideStep::ShootMainGun, GuideAngle{0.0f, 0.0f}},
};

// A placement-gun shot at a clear spot at `atStep` leads on to `nextStep`,
// with the hole over `hole`, before the unit is placed.
struct PlacementAdvance {
    int32_t atStep;
    RectField hole;
    int32_t nextStep;
};

const PlacementAdvance kPlacementAdvances[] = {
    {GuideStep::PlacePaper, &GuideRects::sandbox_Btn, GuideStep::ReopenSandbox},
    {GuideStep::PlaceAlly, &GuideRects::weapon_Btn, GuideStep::TakeMainGun},
};

// How long the toast that closes the practice fight stays.
constexpr float kClosingToastSeconds = 5.0f;

const Advance* findAdvance(const std::string& name, int32_t step) {
    for (const Advance& advance : kAdvances) {
        if (name == advance.name && (advance.atStep == kAnyStep || advance.atStep == step)) {
            return &advance;
        }
    }
    return nullptr;
}

// The rectangle fields by name, as the set-up's faults name them.
struct RectFieldName {
    RectField field;
    const char* name;
};

const RectFieldName kRectFieldNames[] = {
    {&GuideRects::sandbox_Btn, "guideRects.sandbox_Btn"},
    {&GuideRects::paper_Btn, "guideRects.paper_Btn"},
    {&GuideRects::allies_Btn, "guideRects.allies_Btn"},
    {&GuideRects::select_Btn, "guideRects.select_Btn"},
    {&GuideRects::sandbox_Close, "guideRects.sandbox_Close"},
    {&GuideRects::shoot_Btn, "guideRects.shoot_Btn"},
    {&GuideRects::weapon_Btn, "guideRects.weapon_Btn"},
};

}  // namespace

void GuideMgr::awake() {
    std::vector<Required> required = {Field("mask", mask), Field("hand", hand),
                                      Field("rotation", rotation)};
    for (const RectFieldName& rect : kRectFieldNames) {
        required.push_back(Field(rect.name, guideRects.*rect.field));
    }
    RequireReferences(*this, "GuideMgr", std::move(required));
    Instance.take(*this);
    GameNews& news = GameNews::of(services());
    const engine::SignalTarget self = engine::signalTarget(*this);
    news.playScreenShown.add({self, "StartGuide", [this] { StartGuide(); }});
    news.shotFired.add({self, "ShotFired", [this](WEAPON_TYPE type) { ShotFired(type); }});
    news.fightEnded.add({self, "FightEnded", [this] { FightEnded(); }});
}

GameState& GuideMgr::state() const {
    return GameState::of(services());
}

void GuideMgr::StartGuide() {
    if (DataMgr::Guide(services())) {
        SetGuideMask(guideRects.sandbox_Btn.get(), GuideStep::OpenSandbox);
    }
}

void GuideMgr::ShotFired(WEAPON_TYPE type) {
    const int32_t step = state().tip_Index;
    if (type == WEAPON_TYPE::MAIN && step == GuideStep::ShootMainGun) {
        CompleteGuide();
        return;
    }
    if (type != WEAPON_TYPE::GRAVY) {
        return;
    }
    for (const PlacementAdvance& advance : kPlacementAdvances) {
        if (advance.atStep == step) {
            // As if the fire button went up: fire stops while the tutorial moves on.
            ReleaseFire();
            SetGuideMask((guideRects.*advance.hole).get(), advance.nextStep);
            return;
        }
    }
}

void GuideMgr::ReleaseFire() {
    const PlayControls* controls = PlayControls::Instance.in(*this);
    if (controls && controls->characterLooked) {
        controls->characterLooked->shootUpEvent.raise();
    }
}

void GuideMgr::FightEnded() {
    if (state().tip_Index != GuideStep::ShootMainGun) {
        return;
    }
    state().tip_Index = GuideStep::Done;
    if (MessageMgr* messages = MessageMgr::Instance.in(*this)) {
        messages->Show("探索更多的区域，尽情打造属于你的沙盒世界吧", kClosingToastSeconds);
    }
}

void GuideMgr::SetGuideMask(engine::RectTransform* target, int32_t tip) {
    state().guiding = true;
    if (!target) {
        engine::Log::error("GuideMgr on \"" + gameObject().name() + "\": step " +
                           std::to_string(tip) + " has no control to point at");
    }
    if (GuideMask* shownMask = mask.get()) {
        shownMask->gameObject().setActive(true);
        shownMask->SetTarget(target);
    }
    if (engine::GameObject* shownHand = hand.get()) {
        shownHand->setActive(true);
        if (target) {
            moveOnScreen(*shownHand, shownHand->transform().position(), GetCornerScreenPos(target));
        }
    }
    SetGuideTip(tip);
    if (target) {
        keepTipClear(tip, *target);
    }
}

void GuideMgr::SetGuideTip(int32_t index) {
    if (index >= 0) {
        state().tip_Index = index;
    }
    for (size_t i = 0; i < guideTips.size(); ++i) {
        if (engine::GameObject* panel = guideTips[i].get()) {
            panel->setActive(index >= 0 && static_cast<size_t>(index) == i);
        }
    }
}

void GuideMgr::GuideClick(engine::GameObject* obj) {
    if (!state().guiding) {
        return;
    }
    const Advance* advance = obj ? findAdvance(obj->name(), state().tip_Index) : nullptr;
    // A step shown as a tip panel alone has no mask to keep a finger off the
    // other controls; closing it on such a press would leave its panel up
    // with a button that no longer answers.
    const GuideMask* shownMask = mask.get();
    if (obj && !advance && !(shownMask && shownMask->gameObject().activeInHierarchy())) {
        return;
    }
    // Every other press while guiding closes the step, also one that leads
    // nowhere.
    HideGuideMask();
    if (!obj) {
        engine::Log::warning("GuideMgr: a press was reported without its control");
        return;
    }
    if (!advance) {
        return;
    }
    if (!advance->hole) {
        // This step is a tip panel alone: no mask and no hand.
        state().guiding = true;
        SetGuideTip(advance->nextStep);
        return;
    }
    if (advance->angle) {
        if (Camera_Rotation* camera = rotation.get()) {
            camera->SetGuideAngle(advance->angle->pitch, advance->angle->heading);
        }
    }
    SetGuideMask((guideRects.*advance->hole).get(), advance->nextStep);
}

void GuideMgr::HideGuideMask() {
    state().guiding = false;
    if (engine::GameObject* shownHand = hand.get()) {
        shownHand->setActive(false);
    }
    if (GuideMask* shownMask = mask.get()) {
        shownMask->gameObject().setActive(false);
    }
}

void GuideMgr::CompleteGuide() {
    if (Camera_Rotation* camera = rotation.get()) {
        camera->StopGuideAngle();
    }
    HideGuideMask();
    SetGuideTip(-1);
    DataMgr::Guide(services(), false);
}

engine::Vec3 GuideMgr::GetCornerScreenPos(engine::RectTransform* rt) {
    if (!rt) {
        engine::Log::error("GuideMgr: GetCornerScreenPos was given no rectangle");
        return engine::Vec3{0.0f};
    }
    corners = rt->worldCorners();
    // Every canvas of this interface is a screen overlay, whose world space
    // is the screen itself, so the corner needs no camera to convert it.
    return corners[3];
}

void GuideMgr::moveOnScreen(engine::GameObject& shown, const engine::Vec3& from,
                            const engine::Vec3& to) {
    engine::RectTransform* rect = shown.getComponent<engine::RectTransform>();
    engine::Transform* parent = shown.transform().parent();
    if (!rect || !parent) {
        shown.transform().setPosition(shown.transform().position() + to - from);
        return;
    }
    // The layout owns an interface object's position, so the object is moved
    // through its anchored position by the offset still missing.
    rect->layOutChain();
    const engine::Vec3 offset =
        parent->inverseTransformPoint(to) - parent->inverseTransformPoint(from);
    rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vec2(offset.x, offset.y));
    rect->layOutChain();
}

void GuideMgr::keepTipClear(int32_t step, const engine::RectTransform& target) {
    engine::GameObject* tip =
        step >= 0 && static_cast<size_t>(step) < guideTips.size() ? guideTips[step].get() : nullptr;
    engine::RectTransform* tipRect = tip ? tip->getComponent<engine::RectTransform>() : nullptr;
    const engine::Canvas* canvas = tip ? tip->getComponentInParent<engine::Canvas>(true) : nullptr;
    const engine::RectTransform* screenRect =
        canvas ? canvas->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!tipRect || !screenRect) {
        return;
    }
    tipRect->layOutChain();
    engine::UiRect keepClear = target.worldRect();
    const engine::GameObject* shownHand = hand.get();
    if (const engine::RectTransform* handRect =
            shownHand ? shownHand->getComponent<engine::RectTransform>() : nullptr) {
        const engine::UiRect pointer = handRect->worldRect();
        const engine::Vec2 min = glm::min(keepClear.min, pointer.min);
        keepClear = {min, glm::max(keepClear.max(), pointer.max()) - min};
    }
    // The interface is drawn on screen overlays, whose world space is the screen.
    const engine::UiRect onScreen = tipRect->worldRect();
    const engine::Vec3 centre(onScreen.center(), 0.0f);
    const float height = TipCentreHeight(onScreen, keepClear, screenRect->worldRect(), tipRest);
    moveOnScreen(*tip, centre, engine::Vec3(centre.x, height, 0.0f));
}

}  // namespace game
