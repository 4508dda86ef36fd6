/*
 * Owns a randomly named folder that is removed with its contents on destruction.
 */
#include "tests/support/TemporaryDirectory.h"

#include <random>
#include <string>
#include <system_error>

namespace testing_support {

TemporaryDirectory::TemporaryDirectory() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // create_directory returns false for a name already taken, which draws another; other errors
    // throw.
    do {
        path_ = base / ("space-sandbox-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
