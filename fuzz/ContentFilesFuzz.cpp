// Reads arbitrary bytes as one of the content files, beside the shipped
// others, through the same reader the play scene uses, and checks that what
// comes out can be trusted: a refusal names one of the files, a line within
// it and a reason; content that is taken holds what the scene's builders
// count on.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/FuzzExpect.h"
#include "scenes/content/ContentParser.h"

namespace {

// The content files as shipped, read once from the source tree.
const scenes::ContentTexts& shippedTexts() {
    static const scenes::ContentTexts texts = [] {
        scenes::ContentTexts read;
        for (size_t index = 0; index < read.size(); ++index) {
            std::ifstream in(std::string(SANDBOX_CONTENT_DIR) + "/" +
                                 std::string(scenes::kContentFiles[index]) + ".toml",
                             std::ios::binary);
            read[index].assign(std::istreambuf_iterator<char>(in), {});
            fuzz::expect(!read[index].empty(), "a shipped content file is missing");
        }
        return read;
    }();
    return texts;
}

bool finite(engine::Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

void checkRefusal(const scenes::ContentFault& fault, const scenes::ContentTexts& texts) {
    const auto named = std::find_if(
        scenes::kContentFiles.begin(), scenes::kContentFiles.end(),
        [&](std::string_view file) { return scenes::contentFileName(file) == fault.file; });
    fuzz::expect(named != scenes::kContentFiles.end(), "a refusal names no content file");
    const std::string& text = texts[static_cast<size_t>(named - scenes::kContentFiles.begin())];
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    fuzz::expect(fault.line >= 1 && fault.line <= lines, "a refusal's line is not in its file");
    fuzz::expect(!fault.reason.empty(), "a refusal gives no reason");
}

void checkContent(const scenes::Content& content) {
    fuzz::expect(!content.weapons.empty(), "content without weapons is taken");
    for (const auto& page : content.pages) {
        fuzz::expect(!page.empty(), "content with an empty picker page is taken");
        for (const scenes::UnitEntry& unit : page) {
            fuzz::expect(finite(unit.size) && unit.size.x > 0.0f, "a unit without a size");
            if (unit.shape == scenes::UnitShape::Ship) {
                fuzz::expect(!unit.flight.guns.empty() && unit.flight.guns.size() <= 4,
                             "a ship with no guns or too many");
            }
        }
    }
    fuzz::expect(content.places.size() == 4, "content without four places is taken");
    for (const scenes::Place& place : content.places) {
        fuzz::expect(finite(place.spawn), "a place's spawn point is not a point");
        for (const scenes::Piece& piece : place.pieces) {
            fuzz::expect(finite(piece.position) && finite(piece.size) && std::isfinite(piece.yaw),
                         "a piece is not where it can be built");
        }
    }
    for (const scenes::TurretSpot& spot : content.turrets.spots) {
        fuzz::expect(spot.place < content.places.size(), "a turret stands at no place");
    }
    const scenes::EffectSizes& effects = content.effects;
    fuzz::expect(effects.muzzleFlashLength > 0.0f && effects.bulletTracer.width > 0.0f &&
                     effects.healthBarLength > 0.0f && effects.aimRingWidening >= 1.0f,
                 "an effect too small to see is taken");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the file the rest replaces.
    scenes::ContentTexts texts = shippedTexts();
    const size_t file = data[0] % texts.size();
    texts[file].assign(reinterpret_cast<const char*>(data + 1), size - 1);

    // Every sprite and model is there, so names are checked as the game does.
    const scenes::ContentLoad load =
        scenes::parseContent(texts, [](std::string_view name, std::string_view) {
            return name.starts_with("Sprites/") || name.starts_with("Models/");
        });
    fuzz::expect((load.content != nullptr) != load.fault.has_value(),
                 "a read gives both content and a refusal, or neither");
    if (load.fault) {
        checkRefusal(*load.fault, texts);
    } else {
        checkContent(*load.content);
    }
    return 0;
}
