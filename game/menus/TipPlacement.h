#pragma once

#include "engine/ui/RectTransform.h"

namespace game {

// How far a tip's centre rests from the middle of the screen, as shares of
// the screen's height, above the middle and below it.
struct TipRest {
    float above;
    float below;
};

// The height on the screen at which the centre of `tip` covers nothing of
// `keepClear` (the hole and the hand of a step): at its rest on the side of
// the middle away from `keepClear`'s centre; where `keepClear` still reaches
// the tip there, just past its edge on that side, as far as the screen
// allows.
float TipCentreHeight(const engine::UiRect& tip, const engine::UiRect& keepClear,
                      const engine::UiRect& screen, TipRest rest);

}  // namespace game
