#pragma once

#include <string>

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace game {

// Gives the image of its own object the sprite of the current language
// ("zh" or "en"), and follows a change of language within one frame. Any
// other language code leaves the image as it is.
class LocalizationImage : public engine::Component {
public:
    // The language code last applied to the image.
    std::string key = "";
    // The sprites shown in Chinese and in English; the scene set-up gives them.
    engine::SpriteRef zh;
    engine::SpriteRef en;

protected:
    // Names the image the component must sit beside.
    void awake() override;
    void start() override;
    void update() override;

private:
    void apply();

    engine::Handle<engine::Image> image;
};

}  // namespace game
