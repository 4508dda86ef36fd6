/*
 * Measures the texts of a panel as they are drawn. The interface is laid out first; then the
 * active graphics are reduced to boxes around their meshes, and each label's box is compared with
 * its own rectangle, the screen and the other boxes. All boxes are in screen pixels, so the
 * margin, given in canvas units, is scaled before any comparison.
 */
#include "tests/support/TextLayout.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace testing_support {
namespace {

// A box on the screen, in pixels.
struct Box {
    engine::Vec2 min{0.0f};
    engine::Vec2 max{0.0f};

    Box grown(float by) const { return {min - by, max + by}; }
    // Shared edges count as held, so a box holds itself.
    bool holds(const Box& other) const {
        return other.min.x >= min.x && other.min.y >= min.y && other.max.x <= max.x &&
               other.max.y <= max.y;
    }
    // Strict comparisons: boxes that share no more than an edge do not meet.
    bool meets(const Box& other) const {
        return other.min.x < max.x && other.max.x > min.x && other.min.y < max.y &&
               other.max.y > min.y;
    }
};

std::ostream& operator<<(std::ostream& os, const Box& box) {
    return os << "(" << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", " << box.max.y
              << ")";
}

// Walks up to the root, putting each parent's name in front, which gives the form
// "Canvas/MainView/Play".
std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* node = object.transform().parent(); node; node = node->parent()) {
        path = node->gameObject().name() + "/" + path;
    }
    return path;
}

// A graphic as it is drawn: what it is and the box around its mesh.
struct Drawn {
    engine::Graphic* graphic;
    const engine::Text* text;
    Box box;
};

// The box around the graphic's mesh on the screen, as the interface draws
// it; none when it draws nothing.
std::optional<Box> drawnBox(engine::Graphic& graphic, float canvasScale) {
    const engine::RectTransform* rect = graphic.rectTransform();
    if (!rect || graphic.color().a <= 0.0f) {
        return std::nullopt;
    }
    // The mesh is asked for at the canvas's scale, so its vertices are the ones drawn at this
    // size; they are still in the graphic's local space.
    const engine::UiMesh& mesh = graphic.mesh(rect->rect(), canvasScale);
    if (mesh.vertices.empty()) {
        return std::nullopt;
    }
    const glm::mat4& toScreen = graphic.transform().localToWorldMatrix();
    // Starts inside out, so the first vertex sets both corners; the empty mesh has already been
    // turned away.
    Box box{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::UiVertex& vertex : mesh.vertices) {
        const glm::vec4 screen = toScreen * glm::vec4(vertex.position, 0.0f, 1.0f);
        box.min = glm::min(box.min, engine::Vec2(screen.x, screen.y));
        box.max = glm::max(box.max, engine::Vec2(screen.x, screen.y));
    }
    return box;
}

Box screenBox(const engine::RectTransform& rect) {
    const engine::UiRect area = rect.worldRect();
    return {area.min, area.max()};
}

}  // namespace

std::vector<std::string> TextLayoutFaults(engine::UiSystem& ui, engine::GameObject& panel,
                                          float margin) {
    // Rectangles and meshes are read below, so the layout has to be current before anything is
    // measured.
    ui.layOut();
    const auto* canvas = panel.transform().root().gameObject().getComponent<engine::Canvas>();
    // A panel under no canvas is measured at scale 1 and skips the check against the screen.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // A margin of 8 at a scale of 1.5 is 12 pixels.
    const float edge = margin * scale;

    std::vector<Drawn> drawn;
    for (engine::Graphic* graphic : panel.getComponentsInChildren<engine::Graphic>()) {
        if (!graphic->isActiveAndEnabled()) {
            continue;
        }
        if (const std::optional<Box> box = drawnBox(*graphic, scale)) {
            // The cast gives null for a graphic that is no text; such a graphic is still an
            // obstacle for labels, but is not checked itself.
            drawn.push_back({graphic, dynamic_cast<const engine::Text*>(graphic), *box});
        }
    }

    std::vector<std::string> faults;
    const auto fault = [&](const Drawn& label, const std::string& what) {
        std::ostringstream line;
        line << pathOf(label.graphic->gameObject()) << " \"" << label.text->text() << "\" at "
             << label.box << " " << what;
        faults.push_back(line.str());
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& label = drawn[i];
        if (!label.text) {
            continue;
        }
        // Half a pixel for rounding: a glyph may start where its rectangle does.
        const Box own = screenBox(*label.graphic->rectTransform());
        if (!own.grown(0.5f).holds(label.box)) {
            std::ostringstream what;
            what << "runs out of its rectangle " << own;
            fault(label, what.str());
        }
        // The label with its margin on all sides: whatever this box meets is too near.
        const Box clearance = label.box.grown(edge);
        const Box screen{engine::Vec2(0.0f), canvas ? canvas->screenSize() : engine::Vec2(0.0f)};
        if (canvas && !screen.holds(clearance)) {
            fault(label, "comes too near the edge of the screen");
        }
        for (size_t j = 0; j < drawn.size(); ++j) {
            const Drawn& other = drawn[j];
            // Two labels that meet are told once.
            if (j == i || (other.text && j < i)) {
                continue;
            }
            // Along one axis, a label from 10 to 20 with an edge of 4 has a clearance of 6 to 24.
            // A button from 0 to 30 holds it, and a picture starting at 24 does not meet it; one
            // starting at 22 meets it without holding it and is a fault.
            if (clearance.meets(other.box) && !other.box.holds(clearance)) {
                std::ostringstream what;
                what << "comes within " << margin << " of the edge of "
                     << pathOf(other.graphic->gameObject()) << " at " << other.box;
                fault(label, what.str());
            }
        }
    }
    return faults;
}

}  // namespace testing_support
