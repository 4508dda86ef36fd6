#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// A disk that is always full: the system's "full" character device (every
// write fails with ENOSPC), made afresh as `name` in `folder`, so that a
// fault of the code under test cannot harm the machine's own /dev/full.
// None, with the reason in `whyNot`, where device nodes cannot be made.
std::optional<std::filesystem::path> makeFullDevice(const std::filesystem::path& folder,
                                                    std::string& whyNot,
                                                    const std::string& name = "full");

}  // namespace testing_support
