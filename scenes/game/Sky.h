#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

struct Place;

// Deep space behind the stars, for the play scene's camera.
inline constexpr engine::Color kSpaceSky{0.01f, 0.012f, 0.035f, 1.0f};

// The play scene's air: a cool ambient light, a thin blue-black haze that
// swallows what lies far off, so that each place stands alone in space, and
// a violet and blue nebula with the ringed world's planet hung in it.
engine::RenderSettings spaceAir();

// The play scene's air under the place's own sun and ambient light.
engine::RenderSettings placeAir(const Place& place);

// Keeps the sun and the air of its object on the light of the place nearest
// the main camera, so that each place is lit its own way once a player is
// there.
class PlaceLight : public engine::Component {
public:
    // The place lit now (-1 before the first frame, or with no camera).
    int32_t litPlace() const { return litPlace_; }

protected:
    void lateUpdate() override;

private:
    int32_t litPlace_ = -1;
};

// The sun of the play scene: a directional light, on the object that also
// carries the scene's air, both set from the place the camera is at.
engine::GameObject& buildSun(engine::World& world);

}  // namespace scenes
