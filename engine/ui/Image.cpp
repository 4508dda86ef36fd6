/*
 * Builds the mesh of a sprite picture, whole or partly filled. The setters only mark the mesh
 * dirty; populateMesh later settles the rectangle and the texture coordinates, then adds one quad,
 * a quad cut along one axis, or the fan from addRadialFill. Both populateMesh and bitmap() go
 * through activeSprite, so the coordinates and the bitmap they refer to belong to the same sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

void Image::setSprite(SpriteRef sprite) {
    if (sprite != sprite_) {
        sprite_ = std::move(sprite);
        setVerticesDirty();
    }
}

void Image::setOverrideSprite(SpriteRef sprite) {
    if (sprite != overrideSprite_) {
        overrideSprite_ = std::move(sprite);
        setVerticesDirty();
    }
}

void Image::setType(Type type) {
    type_ = type;
    setVerticesDirty();
}

void Image::setFillMethod(FillMethod method) {
    fillMethod_ = method;
    setVerticesDirty();
}

void Image::setFillAmount(float amount) {
    // Clamped before the comparison, so a gauge that is already full and is set to 1.2 does not
    // rebuild its mesh.
    const float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped != fillAmount_) {
        fillAmount_ = clamped;
        setVerticesDirty();
    }
}

void Image::setPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    setVerticesDirty();
}

const Bitmap* Image::bitmap() const {
    const SpriteRef& shown = activeSprite();
    return shown ? shown->bitmap.get() : nullptr;
}

void Image::populateMesh(UiMesh& mesh) {
    const UiRect area = buildRect();
    Vec2 min = area.min;
    Vec2 max = area.max();
    Vec2 uvMin{0.0f, 1.0f};
    Vec2 uvMax{1.0f, 0.0f};
    const SpriteRef& shown = activeSprite();
    if (shown && shown->bitmap && shown->bitmap->width > 0 && shown->bitmap->height > 0) {
        const Vec2 bitmapSize{shown->bitmap->width, shown->bitmap->height};
        // Bitmap rows run from the top, so the sprite's lower edge has the
        // larger v.
        uvMin = Vec2(shown->origin.x, shown->origin.y + shown->size.y) / bitmapSize;
        uvMax = Vec2(shown->origin.x + shown->size.x, shown->origin.y) / bitmapSize;
        if (preserveAspect_ && shown->size.x > 0.0f && shown->size.y > 0.0f && area.size.x > 0.0f &&
            area.size.y > 0.0f) {
            const float spriteAspect = shown->size.x / shown->size.y;
            Vec2 fitted = area.size;
            // The side that is too long is shortened. A square sprite in a 200x100 rectangle has
            // aspect 1 against 2, so the width becomes 100 and 50 units stay free on either side.
            if (area.size.x / area.size.y > spriteAspect) {
                fitted.x = area.size.y * spriteAspect;
            } else {
                fitted.y = area.size.x / spriteAspect;
            }
            min = area.center() - fitted * 0.5f;
            max = min + fitted;
        }
    }
    // A full image takes this path whatever its fill method, so the fill code below works with
    // amounts between 0 and 1, both excluded.
    if (type_ == Type::Simple || fillAmount_ >= 1.0f) {
        mesh.addQuad(min, max, uvMin, uvMax, color());
        return;
    }
    if (fillAmount_ <= 0.0f) {
        return;
    }
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            // The texture is cut by the same fraction as the rectangle, so the picture is cropped
            // rather than squeezed.
            max.x = glm::mix(min.x, max.x, fillAmount_);
            uvMax.x = glm::mix(uvMin.x, uvMax.x, fillAmount_);
            mesh.addQuad(min, max, uvMin, uvMax, color());
            break;
        case FillMethod::Vertical:
            max.y = glm::mix(min.y, max.y, fillAmount_);
            uvMax.y = glm::mix(uvMin.y, uvMax.y, fillAmount_);
            mesh.addQuad(min, max, uvMin, uvMax, color());
            break;
        case FillMethod::Radial360:
            addRadialFill(mesh, min, max, uvMin, uvMax);
            break;
    }
}

void Image::addRadialFill(UiMesh& mesh, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) const {
    // A fan from the centre over the rectangle's outline, worked out on the
    // square -1..1 and mapped onto the rectangle.
    const auto vertexAt = [&](Vec2 square) {
        const Vec2 t = (square + 1.0f) * 0.5f;
        return mesh.addVertex(glm::mix(min, max, t), glm::mix(uvMin, uvMax, t), color());
    };
    const auto outlinePoint = [](float radians) {
        const Vec2 direction{std::sin(radians), std::cos(radians)};
        // Dividing by the larger component pushes the direction out to the square's edge: 45
        // degrees, about (0.71, 0.71), becomes (1, 1). Sine and cosine are not zero together, so
        // the divisor stays above zero.
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    constexpr float kTurn = 6.28318530718f;
    const float end = fillAmount_ * kTurn;
    // Clockwise from the top: the corners at 45, 135, 225 and 315 degrees.
    constexpr std::array<Vec2, 4> kCorners{Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}};
    const uint32_t centre = vertexAt({0.0f, 0.0f});
    uint32_t previous = vertexAt({0.0f, 1.0f});
    for (size_t i = 0; i < kCorners.size(); ++i) {
        // Only corners the sweep has passed are added. A fill of 0.3 ends at 108 degrees, past the
        // corner at 45 but short of the one at 135. An end exactly on a corner also stops here,
        // which leaves that corner to the closing triangle and avoids an empty one.
        const float cornerAngle = kTurn * (0.125f + 0.25f * static_cast<float>(i));
        if (cornerAngle >= end) {
            break;
        }
        const uint32_t corner = vertexAt(kCorners[i]);
        mesh.addTriangle(centre, previous, corner);
        previous = corner;
    }
    mesh.addTriangle(centre, previous, vertexAt(outlinePoint(end)));
}

}  // namespace engine
