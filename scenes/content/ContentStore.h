#pragma once

#include <optional>

#include "scenes/content/Content.h"
#include "scenes/content/ContentFault.h"

namespace scenes {

// The content the play scene is built from, as read from the asset roots.
// The first call reads the files; while they cannot be read it is empty,
// the fault logged once.
const Content& content();

// Reads the content files again, as each build of the play scene does.
// Files unchanged since the last read keep the content there is. A fault is
// returned and leaves the content as it was; a new content replaces it, and
// what was handed out before stays valid for the run.
std::optional<ContentFault> reloadContent();

}  // namespace scenes
