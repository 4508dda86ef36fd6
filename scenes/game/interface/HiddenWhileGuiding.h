#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace scenes {

// On a control set: hides its controls of `hidden` while the tutorial
// guides, so that a step cannot be taken back from under its tip, and shows
// them again once it lets go.
class HiddenWhileGuiding : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> hidden;

protected:
    void onEnable() override;
    void update() override;

private:
    void follow();
};

}  // namespace scenes
