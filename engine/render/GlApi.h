#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Which OpenGL a window's context speaks: desktop OpenGL 3.3 core, or
// OpenGL ES 3.0, the one phones have. The renderer draws the same on both.
enum class GlApi { Desktop, Es };

// "desktop" or "es", as the command line names them.
std::string_view glApiName(GlApi api);
// The API of that name; none for any other text.
std::optional<GlApi> glApiNamed(std::string_view name);
// The API of the current context: ES when the context is OpenGL ES.
GlApi currentGlApi();

}  // namespace engine
