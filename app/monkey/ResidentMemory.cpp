/*
 * Multiplies the second field of statm, a count of pages, by the page size, taking 4096 bytes
 * where sysconf reports no size.
 */
#include "app/monkey/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace app {

size_t residentKiB() {
    std::ifstream statm("/proc/self/statm");
    size_t totalPages = 0;
    size_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return 0;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    return residentPages * static_cast<size_t>(pageSize > 0 ? pageSize : 4096) / 1024;
}

}  // namespace app
