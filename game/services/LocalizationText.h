#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the text of `key` in the current language on the label of its own
// object, and follows a change of language within one frame. A key the table
// lacks leaves the label empty.
class LocalizationText : public engine::Component {
public:
    // The table key of the label's text; the scene set-up gives it.
    std::string key = " ";

protected:
    // Names the label the component must sit beside.
    void awake() override;
    void start() override;
    void update() override;

private:
    void apply();

    engine::Handle<engine::Text> label;
};

}  // namespace game
