/*
 * Routes game requests to the Android host, with the isTest switch and one platform check deciding
 * whether a call goes out. Getters funnel through getFromHost, which logs, then gives a test
 * answer or refreshes and returns a field. Actions log and then call the host, directly or through
 * androidJni, if reachesHost allows it. Two actions still have an effect without the host: exit
 * ends the run in test mode, and openVideo runs its reward callback at once.
 */
#include "game/core/Constant.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/host/Host.h"
#include "game/core/MessageMgr.h"

namespace game {
namespace {

// How long the player is told that no video could be played.
constexpr float kNoVideoToastSeconds = 2.0f;

// A field as the getters' log lines show it.
std::string text(bool value) {
    return value ? "True" : "False";
}
std::string text(int32_t value) {
    return std::to_string(value);
}
// The overloads let getFromHost log bool, integer and string fields alike. This one returns its
// argument, so the string must outlive the use of the result, as a field does.
const std::string& text(const std::string& value) {
    return value;
}

}  // namespace

void Constant::awake() {
    engine::Log::info("Constant Start");
    instance.takeIfFree(*this);
}

// Looked up on every call: the application may install its host (an
// Android activity's) after the scene was built.
engine::Host& Constant::host() const {
    return service<engine::Host>();
}

bool Constant::onAndroid() const {
    return host().isAndroid();
}

// isTest is checked first, so test mode does not look up the host here.
bool Constant::reachesHost() const {
    return !isTest && onAndroid();
}

template <class T>
T Constant::getFromHost(std::string_view name, std::string_view separator, T& field, T testAnswer,
                        HostQuery<T> query) {
    // Logged before the refresh, so the line shows the previous value: with the defaults in test
    // mode, getAge logs 8 and returns 18.
    engine::Log::info(std::string(name) + std::string(separator) + text(field));
    if (isTest) {
        return testAnswer;
    }
    if (reachesHost()) {
        field = (host().*query)(name, {}).value_or(field);
    }
    return field;
}

int32_t Constant::getStatus() {
    return getFromHost("getStatus", "", nStatus, 0, &engine::Host::callInt);
}

bool Constant::getAdProj() {
    return getFromHost("getAdProj", "", bAdProj, false, &engine::Host::callBool);
}

bool Constant::getReward() {
    return getFromHost("getReward", "：", bReward, false, &engine::Host::callBool);
}

std::string Constant::getChannel() {
    // T is spelled out because the literal "none" would otherwise deduce a type other than the
    // field's std::string, and the call would not compile.
    return getFromHost<std::string>("getChannel", "：", sChannel, "none",
                                    &engine::Host::callString);
}

int32_t Constant::getAge() {
    return getFromHost("getAge", "：", nAge, 18, &engine::Host::callInt);
}

int32_t Constant::getPlan() {
    return getFromHost("getPlan", "", nPlan, 0, &engine::Host::callInt);
}

// Outside test mode and off Android this only logs.
void Constant::exit() {
    engine::Log::info("exit");
    if (isTest) {
        service<engine::RunState>().requestQuit();
    } else if (reachesHost()) {
        androidJni("exit");
    }
}

void Constant::moreGame() {
    engine::Log::info("moreGame");
    if (reachesHost()) {
        androidJni("moreGame");
    }
}

void Constant::clickAge() {
    engine::Log::info("clickAge");
    if (reachesHost()) {
        androidJni("clickAge");
    }
}

void Constant::changeState(int32_t num) {
    engine::Log::info("changeState" + std::to_string(num));
    if (reachesHost()) {
        host().call("changeState", num);
    }
}

void Constant::openVideo(std::function<void()> call) {
    engine::Log::info("openVideo");
    if (!call) {
        // Keeps the request that is pending: an empty callback would grant nothing.
        engine::Log::error("openVideo: no callback given; the request is ignored");
        return;
    }
    // Cleared first so that a repeated request does not grant two rewards with one raise.
    rewardEvent.clear();
    rewardEvent.add(std::move(call));
    if (reachesHost()) {
        if (!host().call("openVideo")) {
            // The player pressed for a reward and would otherwise see nothing
            // happen. The callback stays, as for a video the host plays late.
            engine::Log::warning("openVideo: the host played no video; nothing is granted");
            if (MessageMgr* toasts = MessageMgr::Instance.in(*this)) {
                toasts->Show("视频暂时无法播放，请稍后再试", kNoVideoToastSeconds);
            }
        }
        // On Android the callback must not run here, even after a failed call: it waits in
        // rewardEvent.
        return;
    }
    rewardEvent.raise();
}

// Test mode returns before the log line here and in showTip, wuchu and the two icon methods,
// unlike the actions above, which log in both modes.
void Constant::clickYS() {
    if (isTest) {
        return;
    }
    engine::Log::info("clickYS");
    if (reachesHost()) {
        androidJni("clickYS");
    }
}

void Constant::showTip(const std::string& s) {
    if (isTest) {
        return;
    }
    engine::Log::info("showTip：" + s);
    if (reachesHost()) {
        host().call("showTip", s);
    }
}

void Constant::wuchu() {
    if (isTest) {
        return;
    }
    engine::Log::info("wuchu");
    if (reachesHost()) {
        host().call("wuchu");
    }
}

void Constant::openNativeIcon() {
    if (isTest) {
        return;
    }
    engine::Log::info("openNativeIcon");
    if (reachesHost()) {
        host().call("openNativeIcon");
    }
}

void Constant::closeNativeIcon() {
    if (isTest) {
        return;
    }
    engine::Log::info("closeNativeIcon");
    if (reachesHost()) {
        host().call("closeNativeIcon");
    }
}

std::unique_ptr<engine::HostActivity> Constant::getAndroidJo() {
    return host().currentActivity();
}

void Constant::androidJni(std::string_view name) {
    host().call(name);
}

}  // namespace game
