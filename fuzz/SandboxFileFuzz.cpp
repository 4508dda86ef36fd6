// Reads arbitrary bytes as a sandbox file, and the same bytes as the body of
// a file whose header fits them (the checksum would turn nearly every
// changed body away before its lines are read). Whatever reads must write
// back as a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzExpect.h"
#include "game/sandbox/SandboxFile.h"

namespace {

void Check(std::string_view bytes) {
    const game::SandboxReading reading = game::DecodeSandbox(bytes);
    fuzz::expect(reading.file.has_value() == reading.error.empty(),
                 "a refusal without a reason, or a reason without a refusal");
    fuzz::expect(reading.skipped >= 0, "a negative count of skipped objects");
    if (!reading.file) {
        return;
    }
    fuzz::expect(reading.file->name.find('\n') == std::string::npos, "a name holds a line break");
    const std::string written = game::EncodeSandbox(*reading.file);
    const game::SandboxReading again = game::DecodeSandbox(written);
    fuzz::expect(again.file.has_value(), "what was written back does not read");
    fuzz::expect(again.skipped == 0, "what was written back holds unknown kinds");
    fuzz::expect(game::EncodeSandbox(*again.file) == written,
                 "what was written back reads as another sandbox");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(game::SealSandbox(bytes));
    return 0;
}
