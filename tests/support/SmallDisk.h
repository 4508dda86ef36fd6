#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace testing_support {

// A small disk of the test's own: a memory file system mounted on a fresh
// folder, which a test can fill up to see how writing fails. Mounting needs
// an administrator's rights; without them `mounted()` is false and
// `whyNot()` says why.
class SmallDisk {
public:
    explicit SmallDisk(size_t kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    const std::filesystem::path& path() const { return folder_.path(); }

    // Writes a filler file until the disk takes no more.
    void fillUp() const;
    // Removes the filler again.
    void makeRoom() const;

private:
    TemporaryDirectory folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace testing_support
