#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameState.h"
#include "game/core/ManagerInstance.h"
#include "game/core/WeaponType.h"
#include "game/menus/GuideRects.h"
#include "game/menus/TipPlacement.h"

namespace game {

class Camera_Rotation;
class GuideMask;

// The play scene's tutorial: steps the player through the controls, leaving
// only the control of the current step open under a darkened mask. Its
// steps (GuideStep) move on by the presses reported to GuideClick and by the
// news it hears (GameNews); nothing else knows them.
class GuideMgr : public engine::Component {
public:
    static constexpr ManagerInstance<GuideMgr> Instance{};

    engine::Handle<GuideMask> mask;
    // The pointing hand.
    engine::Handle<engine::GameObject> hand;
    // The camera rig, held at set angles during some steps.
    engine::Handle<Camera_Rotation> rotation;
    GuideRects guideRects;
    // The tip panel at position i belongs to step i.
    std::vector<engine::Handle<engine::GameObject>> guideTips;
    // Where a step's tip rests, on the side of the screen's middle away from
    // its hole and hand: between the picker's tabs and its entries above,
    // beneath the entries below.
    TipRest tipRest{0.17f, 0.275f};

    // Scratch space for the corner lookup.
    std::array<engine::Vec3, 4> corners{};

    // Opens a hole over `target`, points the hand at it and makes `tip` the step.
    void SetGuideMask(engine::RectTransform* target, int32_t tip);
    // Shows the tip panel of `index` only.
    void SetGuideTip(int32_t index);
    // A control reports its press; its object's name decides the next step.
    void GuideClick(engine::GameObject* obj);
    // Hides mask and hand; no step waits for a press any more.
    void HideGuideMask();
    // Ends the tutorial for good: the camera is free and the stored flag cleared.
    void CompleteGuide();
    // The screen position of the rectangle's lower-right corner.
    engine::Vec3 GetCornerScreenPos(engine::RectTransform* rt);

protected:
    // Registers, names what the set-up must give, and listens to the news
    // the tutorial follows: the play screen shown, the shots and the end of a fight.
    void awake() override;

private:
    // The tutorial's `guiding` and `tip_Index`, kept by the world across loads.
    GameState& state() const;
    // The play screen is up: the tutorial starts at the sandbox button while it is due.
    void StartGuide();
    // A placement shot at a placing step, or the main gun's at the last, moves it on.
    void ShotFired(WEAPON_TYPE type);
    // Raises the release of the fire button on the character's look pad.
    void ReleaseFire();
    // The practice fight is over: the closing toast, once.
    void FightEnded();
    // Moves an interface object so that its point at `from` on the screen
    // comes to `to`.
    static void moveOnScreen(engine::GameObject& shown, const engine::Vec3& from,
                             const engine::Vec3& to);
    // Moves the tip of `step` up or down so that it covers neither the hole
    // over `target` nor the hand.
    void keepTipClear(int32_t step, const engine::RectTransform& target);
};

}  // namespace game
