#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace engine {

// The air of a scene: its ambient light and fog (and the sun's default,
// which a Light overrides). The first enabled one is drawn with; without
// one the renderer's own settings are, so a scene carries its mood with it.
class SceneAir : public Component {
public:
    RenderSettings settings;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
