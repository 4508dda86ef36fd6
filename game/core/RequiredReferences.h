#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

// A part of the scene set-up that a component cannot work without, and how
// to tell that it is there.
struct Required {
    // The end of the log line that reports it missing: "the field muzzle is not set".
    std::string fault;
    std::function<bool()> present;
};

// A field of the component, named as declared, that `present` says is set.
Required Field(std::string_view name, std::function<bool()> present);
// A field that is set when it converts to true: a handle, a clip.
template <class Reference>
requires(!std::is_invocable_v<const Reference&>) Required
    Field(std::string_view name, const Reference& reference) {
    return Field(name,
                 std::function<bool()>([&reference] { return static_cast<bool>(reference); }));
}
// A template field, set when it has a template.
Required Field(std::string_view name, const engine::Template& reference);
// A manager the component reaches through its world, such as "Character".
Required InScene(std::string_view manager, std::function<bool()> present);

// The one check of the scene set-up. A component names, as it wakes, what
// it requires; once the frame it woke in has run, when the set-up that made
// it is complete, each part missing is logged once as an error:
// `<className> on "<object>": the field <name> is not set`, or `...: there
// is no <manager> in the scene`. What needs a missing part is then skipped
// without a word; the optional parts are tested where they are used.
void RequireReferences(engine::Component& owner, std::string_view className,
                       std::vector<Required> required);

}  // namespace game
