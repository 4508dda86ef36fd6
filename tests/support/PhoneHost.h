#pragma once

#include <memory>
#include <string>

#include "engine/host/Host.h"

namespace engine {
class HostMessageQueue;
}

namespace testing_support {

// What the phone does when the game asks it for a rewarded video.
enum class VideoAnswer {
    Refuse,  // the call fails (the activity throws, or lacks the method)
    Skip,    // the call goes through, and the viewer never finishes a video
    Grant,   // the video is watched: "RewardSuccess" comes back
};

// An Android host that answers only what the scenes need: the channel
// (`channel`), the screen numbers and the videos as `answer` says. Every
// other call fails, which leaves the game's cached answers as they are.
class PhoneHost final : public engine::Host {
public:
    std::string channel = "xiaomi";
    VideoAnswer answer = VideoAnswer::Refuse;
    int videosAsked = 0;

    bool isAndroid() const override { return true; }
    void connectMessages(engine::HostMessageQueue& messages) override { messages_ = &messages; }
    std::unique_ptr<engine::HostActivity> currentActivity() override;

private:
    class Activity;

    engine::HostMessageQueue* messages_ = nullptr;
};

}  // namespace testing_support
