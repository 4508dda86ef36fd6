#include "scenes/game/ContentRefusal.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/MessageMgr.h"
#include "game/services/LocalizationManager.h"

namespace scenes {
namespace {

// Long enough to read a file's name, its line and the reason.
constexpr float kNoticeSeconds = 10.0f;
// The reason can be longer than a toast's line: smaller, and wrapped.
constexpr int kNoticeFontSize = 30;

// The fault of the last refused build, until the menu has shown it.
std::optional<ContentFault>& pendingFault() {
    static std::optional<ContentFault> fault;
    return fault;
}

// Shows the fault once the menu's toasts have woken, after its build.
class RefusalNotice : public engine::Component {
public:
    explicit RefusalNotice(ContentFault fault) : fault_(std::move(fault)) {}

protected:
    void start() override {
        game::MessageMgr* toasts = game::MessageMgr::Instance.in(*this);
        if (!toasts) {
            return;
        }
        const std::string* heading =
            game::LocalizationManager::GetInstance(services()).GetValue("content_refused");
        if (engine::Text* label = toasts->message.get()) {
            label->setFontSize(kNoticeFontSize);
            label->setWrap(true);
        }
        toasts->Show((heading ? *heading : std::string("content_refused")) + "\n" + fault_.text(),
                     kNoticeSeconds);
    }

private:
    ContentFault fault_;
};

}  // namespace

void refuseThePlayScene(engine::World& world, const ContentFault& fault) {
    engine::Log::error("Game: the content files were refused, so the play scene does not open: " +
                       fault.text());
    pendingFault() = fault;
    world.services().get<engine::SceneManager>().loadScene("Main");
}

void tellWhyThePlaySceneDidNotOpen(engine::World& world) {
    std::optional<ContentFault>& fault = pendingFault();
    if (fault) {
        world.createObject("ContentRefused").addComponent<RefusalNotice>(*std::move(fault));
        fault.reset();
    }
}

}  // namespace scenes
