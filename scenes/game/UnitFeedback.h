#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/sandbox/SandboxItem.h"

namespace scenes {

// What a fight shows on a unit: its figure flashes white for a moment when
// a blow lands, and a health bar floats over it, turned to the camera, from
// its first wound until it is whole again or gone. An unhurt unit's bar is
// switched off, so it costs nothing to draw; every bar shares one mesh and
// is drawn in one batch with all the others.
class UnitFeedback : public engine::Component {
public:
    engine::Handle<game::SandboxItem> item;
    // The bar's root, and its fill, which is scaled along its length.
    engine::Handle<engine::GameObject> bar;
    engine::Handle<engine::Transform> fill;

    // Seconds a hit keeps the figure lit, and the bar's full length.
    float flashSeconds = 0.0f;
    float barLength = 0.0f;

    bool Flashing() const { return flashLeft_ > 0.0f; }

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void ShowBar(float share);
    void Light(bool on);

    struct Lit {
        engine::Handle<engine::MeshRenderer> renderer;
        engine::Color emission;
    };
    std::vector<Lit> figure_;
    float lastHealth_ = 0.0f;
    float flashLeft_ = 0.0f;
};

// Gives a unit its health bar and hit flash; `height` is the top of the
// figure in the unit's own axes.
void unitFeedback(engine::GameObject& root, game::SandboxItem& item, float height);

}  // namespace scenes
