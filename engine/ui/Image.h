#pragma once

#include <cstdint>

#include "engine/image/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture over its rectangle: a sprite tinted by the colour (no sprite
// draws the plain colour). A filled image shows only part of itself, as a
// gauge or a progress bar does.
class Image : public Graphic {
public:
    enum class Type : int32_t { Simple, Filled };
    enum class FillMethod : int32_t {
        Horizontal,  // grows from the left edge
        Vertical,    // grows from the bottom edge
        Radial360,   // sweeps clockwise from the top
    };

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite);
    // Drawn instead of the sprite while set.
    const SpriteRef& overrideSprite() const { return overrideSprite_; }
    void setOverrideSprite(SpriteRef sprite);
    // The sprite that is drawn.
    const SpriteRef& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type type() const { return type_; }
    void setType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method);
    // 0 shows nothing of a filled image, 1 all of it; kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // Fits the sprite inside the rectangle with its own aspect, centred.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve);

    const Bitmap* bitmap() const override;

protected:
    void populateMesh(UiMesh& mesh) override;

private:
    void addRadialFill(UiMesh& mesh, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) const;

    SpriteRef sprite_;
    SpriteRef overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
