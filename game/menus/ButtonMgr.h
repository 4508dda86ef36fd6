#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace game {

// A menu button that exists only on some channels: it decides once, before
// its first frame, whether it shows, by what the host reports.
class ButtonMgr : public engine::Component {
public:
    // Which button this is; the scene set-up stores the number.
    enum class BTN : int32_t {
        REWARD = 0,    // rewarded video
        MOREGAME = 2,  // other games
        YINSI = 3,     // privacy policy
        KEFU = 4,      // customer service
        EXIT = 5,      // leave the app
        AGE = 6,       // age-rating badge, with the children "img" and "Text"
        LANG = 7,      // language switch
        LOGOFF = 8,    // erase all stored data and restart the scene
    };

    // The button control on this object, or none.
    engine::Handle<engine::Button> btn;
    BTN name = BTN::REWARD;

    void more();
    void clickYS();
    void exit();
    // Chinese becomes English; English or anything else becomes Chinese.
    void changeLang();
    // Deletes every stored key, goes back to Chinese and reloads the scene.
    void LOGOFF();
    // Plays a rewarded video; the set-up may bind it to a control.
    void clickReward();

protected:
    void awake() override;
    void start() override;

private:
    // Whether this button shows on `channel`.
    bool shownOn(const std::string& channel) const;
    // The badge's picture for the age the host reports, or its text at 18+.
    void showAgeBadge();
    void onClick();
};

}  // namespace game
