#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace game {

// The scene set-up faults one component has reported: a required reference
// left empty is logged the first time it is needed, naming the object and
// the field, and stays quiet after that.
class SetupFaults {
public:
    // Logs the field of `owner` (of class `className`) as missing unless already logged.
    void Missing(const engine::Component& owner, std::string_view className,
                 std::string_view field);

private:
    std::vector<std::string> reported_;
};

}  // namespace game
