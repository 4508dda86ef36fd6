#include "engine/ui/RowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RowLayout::lateUpdate() {
    // Both lists keep their room from frame to frame, so the check allocates nothing.
    active_.clear();
    for (const Transform* child : gameObject().transform().children()) {
        if (child->gameObject().activeSelf()) {
            active_.push_back(&child->gameObject());
        }
    }
    if (active_ == laidOut_) {
        return;
    }
    laidOut_.swap(active_);
    float x = -spacing * (static_cast<float>(laidOut_.size()) - 1.0f) / 2.0f;
    for (const GameObject* child : laidOut_) {
        if (auto* rect = child->getComponent<RectTransform>()) {
            rect->setAnchoredPosition({x, rect->anchoredPosition().y});
        }
        x += spacing;
    }
}

}  // namespace engine
