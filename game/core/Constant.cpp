#include "game/core/Constant.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/runtime/RunState.h"

namespace game {
namespace {

std::string text(bool value) {
    return value ? "True" : "False";
}

}  // namespace

ManagerInstance<Constant> Constant::instance;

void Constant::awake() {
    engine::Log::info("Constant Start");
    instance.takeIfFree(*this);
}

engine::Host& Constant::host() const { return service<engine::Host>(); }

bool Constant::reachesHost() const {
    return !isTest && host().isAndroid();
}

int32_t Constant::getStatus() {
    engine::Log::info("getStatus" + std::to_string(nStatus));
    if (isTest) {
        return 0;
    }
    if (reachesHost()) {
        nStatus = host().callInt("getStatus").value_or(nStatus);
    }
    return nStatus;
}

bool Constant::getAdProj() {
    engine::Log::info("getAdProj" + text(bAdProj));
    if (isTest) {
        return false;
    }
    if (reachesHost()) {
        bAdProj = host().callBool("getAdProj").value_or(bAdProj);
    }
    return bAdProj;
}

bool Constant::getReward() {
    engine::Log::info("getReward：" + text(bReward));
    if (isTest) {
        return false;
    }
    if (reachesHost()) {
        bReward = host().callBool("getReward").value_or(bReward);
    }
    return bReward;
}

std::string Constant::getChannel() {
    engine::Log::info("getChannel：" + sChannel);
    if (isTest) {
        return "none";
    }
    if (reachesHost()) {
        sChannel = host().callString("getChannel").value_or(sChannel);
    }
    return sChannel;
}

int32_t Constant::getAge() {
    engine::Log::info("getAge：" + std::to_string(nAge));
    if (isTest) {
        return 18;
    }
    if (reachesHost()) {
        nAge = host().callInt("getAge").value_or(nAge);
    }
    return nAge;
}

int32_t Constant::getPlan() {
    engine::Log::info("getPlan" + std::to_string(nPlan));
    if (isTest) {
        return 0;
    }
    if (reachesHost()) {
        nPlan = host().callInt("getPlan").value_or(nPlan);
    }
    return nPlan;
}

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
    rewardEvent.removeAllListeners();
    rewardEvent.addListener(std::move(call));
    if (reachesHost()) {
        host().call("openVideo");
        return;
    }
    rewardEvent.invoke();
}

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
