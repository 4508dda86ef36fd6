#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "scenes/content/Content.h"
#include "scenes/content/ContentFault.h"

namespace scenes {

// The content files, by their names under the assets' content/ folder, in
// the order they are read: a later file may refer to an earlier one.
inline constexpr std::array<std::string_view, 5> kContentFiles{"weapons", "units", "places",
                                                               "pickups", "templates"};

// The text of each content file, in the order of kContentFiles.
using ContentTexts = std::array<std::string, kContentFiles.size()>;

// Whether a sprite of that name ("Sprites/Units/Paper") is there.
using SpriteCheck = std::function<bool(std::string_view name)>;

// What reading the content gave: the content, or why a file was refused.
struct ContentLoad {
    std::unique_ptr<Content> content;
    std::optional<ContentFault> fault;
};

// How a file is named in a fault: "content/units.toml".
std::string contentFileName(std::string_view file);

// Reads the content files (TOML). The first fault refuses the whole
// content: a file that is not TOML, an unknown key, a missing field, a value
// of the wrong type or out of its range, a sprite that is not there.
ContentLoad parseContent(const ContentTexts& texts, const SpriteCheck& spriteExists);

}  // namespace scenes
