/*
 * Converts between GlApi values and their names, and asks epoxy which one the current context
 * speaks.
 */
#include "engine/render/GlApi.h"

#include <epoxy/gl.h>

namespace engine {

std::string_view glApiName(GlApi api) {
    return api == GlApi::Es ? "es" : "desktop";
}

std::optional<GlApi> glApiNamed(std::string_view name) {
    for (const GlApi api : {GlApi::Desktop, GlApi::Es}) {
        // Comparing with glApiName's own text keeps both directions in step; case counts, so "ES"
        // finds none.
        if (name == glApiName(api)) {
            return api;
        }
    }
    return std::nullopt;
}

GlApi currentGlApi() {
    return epoxy_is_desktop_gl() ? GlApi::Desktop : GlApi::Es;
}

}  // namespace engine
