#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace game {

// The scene set-up faults one component has reported: a required reference
// left empty, or a manager missing from the scene, is logged the first time
// it is needed and stays quiet after that (a weapon fires many times a second).
class SetupFaults {
public:
    // Logs the field of `owner` (of class `className`) as missing unless already logged.
    void Missing(const engine::Component& owner, std::string_view className,
                 std::string_view field);

    // Logs "<object>: no <manager> in the scene; <consequence>" unless already logged.
    void Absent(const engine::Component& owner, std::string_view manager,
                std::string_view consequence);

private:
    // False when `key` was reported before.
    bool First(std::string_view key);

    std::vector<std::string> reported_;
};

}  // namespace game
