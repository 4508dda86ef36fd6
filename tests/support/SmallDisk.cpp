/*
 * Mounts a size-limited tmpfs over the fresh folder, fills it through one filler file and detaches
 * it at the end.
 */
#include "tests/support/SmallDisk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace testing_support {

SmallDisk::SmallDisk(size_t kilobytes) {
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    if (mount("tmpfs", path().c_str(), "tmpfs", 0, size.c_str()) == 0) {
        mounted_ = true;
    } else {
        whyNot_ = std::strerror(errno);
    }
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        // Runs before `folder_` goes, so the folder is removed unmounted; detaching works even
        // while a file there is open.
        umount2(path().c_str(), MNT_DETACH);
    }
}

void SmallDisk::fillUp() const {
    std::ofstream filler(path() / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing after every block makes a full disk end the loop at once.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
}

void SmallDisk::makeRoom() const {
    std::filesystem::remove(path() / "filler");
}

}  // namespace testing_support
