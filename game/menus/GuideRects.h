#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The controls the tutorial can point at.
struct GuideRects {
    // "Sandbox_Btn"
    engine::Handle<engine::RectTransform> sandbox_Btn;
    // The paper-target tab, "Paper".
    engine::Handle<engine::RectTransform> paper_Btn;
    // The ally tab, "Allies".
    engine::Handle<engine::RectTransform> allies_Btn;
    // The picker entry to choose, "SelectItem (2)".
    engine::Handle<engine::RectTransform> select_Btn;
    // The popup's close button, "Close_Btn".
    engine::Handle<engine::RectTransform> sandbox_Close;
    engine::Handle<engine::RectTransform> shoot_Btn;
    // The main-gun button, "MainGun".
    engine::Handle<engine::RectTransform> weapon_Btn;
};

}  // namespace game
