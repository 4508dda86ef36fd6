/*
 * Creates the device node with mknod and reports a refusal through whyNot.
 */
#include "tests/support/FullDevice.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

std::optional<std::filesystem::path> makeFullDevice(const std::filesystem::path& folder,
                                                    std::string& whyNot, const std::string& name) {
    const std::filesystem::path device = folder / name;
    // On Linux, major 1 with minor 7 is the full device; mknod needs privilege and also fails when
    // the name already exists.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        whyNot = "cannot make a device node in " + folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return device;
}

}  // namespace testing_support
