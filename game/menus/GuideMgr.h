#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ManagerInstance.h"
#include "game/core/SetupFaults.h"
#include "game/menus/GuideRects.h"
#include "game/menus/TipPlacement.h"

namespace game {

class Camera_Rotation;
class GuideMask;

// The play scene's tutorial: steps the player through the controls, leaving
// only the control of the current step open under a darkened mask.
class GuideMgr : public engine::Component {
public:
    static ManagerInstance<GuideMgr> Instance;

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

    // A step waits for a press reported to GuideClick; belongs to the process.
    static bool guiding;
    // Scratch space for the corner lookup.
    std::array<engine::Vec3, 4> corners{};
    // The current step; -1 after the closing toast; belongs to the process.
    static int32_t tip_Index;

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
    void awake() override;

private:
    // The reference's target; an empty one is logged once, naming the field.
    template <class T>
    T* required(const engine::Handle<T>& reference, const char* field);
    // Moves an interface object so that its point at `from` on the screen
    // comes to `to`.
    static void moveOnScreen(engine::GameObject& shown, const engine::Vec3& from,
                             const engine::Vec3& to);
    // Moves the tip of `step` up or down so that it covers neither the hole
    // over `target` nor the hand.
    void keepTipClear(int32_t step, const engine::RectTransform& target);

    // The fields already reported empty.
    SetupFaults setupFaults;
};

}  // namespace game
