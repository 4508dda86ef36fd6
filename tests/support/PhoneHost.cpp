/*
 * Stands in for the phone's activity, with the host's own fields deciding the answers. Each
 * activity handed out holds only a reference to its host, so a channel or answer changed later
 * shows in the next call, and the host must outlive it.
 */
#include "tests/support/PhoneHost.h"

#include <string>

#include "engine/host/HostMessageQueue.h"

namespace testing_support {

class PhoneHost::Activity final : public engine::HostActivity {
public:
    explicit Activity(PhoneHost& host) : host_(host) {}

    std::optional<engine::HostValue> call(std::string_view method, engine::HostResultType,
                                          const engine::HostArgument&) override {
        if (method == "getChannel") {
            return engine::HostValue(host_.channel);
        }
        if (method == "changeState") {
            return engine::HostValue();
        }
        if (method != "openVideo") {
            return std::nullopt;
        }
        // Counted before the answer is looked at, so refused requests count too.
        ++host_.videosAsked;
        if (host_.answer == VideoAnswer::Refuse) {
            return std::nullopt;
        }
        // With no queue connected, Grant ends like Skip.
        if (host_.answer == VideoAnswer::Grant && host_.messages_) {
            host_.messages_->post({"RewardNode", "RewardSuccess", ""});
        }
        return engine::HostValue();
    }

private:
    PhoneHost& host_;
};

std::unique_ptr<engine::HostActivity> PhoneHost::currentActivity() {
    return std::make_unique<Activity>(*this);
}

}  // namespace testing_support
