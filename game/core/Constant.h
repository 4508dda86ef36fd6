#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/host/HostActivity.h"
#include "engine/scene/Component.h"
#include "game/core/ManagerInstance.h"

namespace engine {
class Host;
}

namespace game {

// The one way game code talks to the host (the app's Android side). Every
// operation but getAndroidJo and androidJni is gated: in test mode it gives
// fixed answers and calls nothing; off Android it answers from the fields
// below; on Android it calls the host method of the same name, and a getter
// keeps the host's answer in its field. A host call that fails leaves the
// field as it was.
class Constant : public engine::Component {
public:
    // The registered bridge; every caller goes through it.
    static constexpr ManagerInstance<Constant> instance{};

    // Test mode: no host calls, fixed answers.
    bool isTest = true;
    // The host's last answers, and what off Android answers.
    int32_t nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;  // rewarded videos are offered
    int32_t nPlan = 0;
    std::string sChannel = "xiaomi";  // the distribution channel
    int32_t nAge = 8;                 // the age rating in years
    // Holds the callback of the latest rewarded-video request, after any
    // listeners of the scene set-up.
    engine::Signal<> rewardEvent;

    int32_t getStatus();
    bool getAdProj();
    bool getReward();
    std::string getChannel();
    int32_t getAge();
    int32_t getPlan();

    void exit();
    void moreGame();
    void clickAge();
    // Tells the host which screen shows (see docs/host-contract.md).
    void changeState(int32_t num);
    // Asks for a rewarded video; `call` grants the reward. It replaces any
    // request still pending and runs when the host reports success (at once
    // in test mode and off Android).
    void openVideo(std::function<void()> call);
    void clickYS();
    void showTip(const std::string& s);
    void wuchu();
    void openNativeIcon();
    void closeNativeIcon();

    // Whether the game runs on the phone, in test mode too: what only a
    // desktop player has (the game's own quit, a choice of language) hides there.
    bool onAndroid() const;

    // The host's current activity, looked up afresh; nullptr when there is none.
    std::unique_ptr<engine::HostActivity> getAndroidJo();
    // Calls the host method `name` (no argument, no result) whatever the
    // mode and platform: callers check first.
    void androidJni(std::string_view name);

protected:
    void awake() override;

private:
    // A host call that answers a T, as the getters use.
    template <class T>
    using HostQuery = std::optional<T> (engine::Host::*)(std::string_view,
                                                         const engine::HostArgument&);

    engine::Host& host() const;
    // Every getter: logs its name, `separator` and the field as it stands;
    // gives `testAnswer` in test mode; otherwise refreshes the field through
    // `query` of the host method `name` when the host is reached, and gives it.
    template <class T>
    T getFromHost(std::string_view name, std::string_view separator, T& field, T testAnswer,
                  HostQuery<T> query);
    // True when an operation may call the host: not in test mode, and on Android.
    bool reachesHost() const;
};

}  // namespace game
