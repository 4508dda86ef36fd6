/*
 * Checks the audio device against two SDL drivers that need no sound card: the dummy one as a
 * fallback, and the one that writes its output to a file. SDL picks its driver from the
 * environment, so each test sets the variables before it opens the device. Frames then run in real
 * time while a clip plays, and the device is closed at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The text is copied because the setenv below may invalidate the pointer getenv
            // returned.
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    // Empty means the variable was not set at all, and the destructor then removes it instead of
    // leaving an empty value.
    std::optional<std::string> old_;
};

class AudioDeviceTest : public testing_support::EngineTest {
protected:
    // Frames in real time, so the device drains what the frames mix.
    void RunRealTime(float seconds) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<float>(seconds);
        auto previous = Clock::now();
        while (Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = Clock::now();
            // A sleep can overrun its 5 ms, so the frame gets the time that really passed and the
            // mix keeps pace with the device.
            engine().tick(std::chrono::duration<float>(now - previous).count());
            previous = now;
        }
    }
};

TEST_F(AudioDeviceTest, UnavailableDriverFallsBackToTheDummyWithOneLogLine) {
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    ASSERT_TRUE(engine().audio().openDevice());
    EXPECT_EQ(engine().audio().device().driver(), "dummy");
    const auto lines = log.texts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("no sound card (")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("): sound goes to SDL's dummy driver")) << lines[0];

    // The dummy driver drains the mix in real time: a short clip ends.
    SoundPlayer& speaker = world().createObject("Speaker").addComponent<SoundPlayer>();
    speaker.setClip(std::make_shared<AudioClip>("tick", std::vector<float>(480, 0.5f)));
    speaker.play();
    RunRealTime(0.2f);
    EXPECT_FALSE(speaker.isPlaying());
    engine().audio().closeDevice();
    EXPECT_FALSE(engine().audio().deviceOpen());
}

TEST_F(AudioDeviceTest, DeviceOutputIsWhatWasPlayed) {
    const testing_support::TemporaryDirectory folder;
    const auto file = folder.path() / "played.raw";
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnvironment output("SDL_DISKAUDIOFILE", file.string());
    ASSERT_TRUE(engine().audio().openDevice());
    ASSERT_EQ(engine().audio().device().driver(), "disk");

    constexpr size_t kClipFrames = 2400;
    SoundPlayer& speaker = world().createObject("Speaker").addComponent<SoundPlayer>();
    speaker.setClip(std::make_shared<AudioClip>("tone", std::vector<float>(kClipFrames, 0.5f)));
    speaker.setVolume(0.5f);
    speaker.play();
    RunRealTime(0.3f);
    // Closing first ends the writing, so the file is complete when it is read.
    engine().audio().closeDevice();

    std::ifstream in(file, std::ios::binary);
    std::vector<float> played;
    float sample = 0.0f;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        played.push_back(sample);
    }
    // The file holds raw floats, left and right in turn, so a whole number of frames has an even
    // count.
    ASSERT_EQ(played.size() % 2, 0u);
    size_t soundingFrames = 0;
    for (size_t i = 0; i < played.size(); i += 2) {
        // Silence around the clip is skipped, as its length depends on timing. A sounding frame
        // must be 0.5 x volume 0.5 = 0.25 on both sides.
        if (played[i] != 0.0f || played[i + 1] != 0.0f) {
            ASSERT_FLOAT_EQ(played[i], 0.25f) << "frame " << i / 2;
            ASSERT_FLOAT_EQ(played[i + 1], 0.25f) << "frame " << i / 2;
            ++soundingFrames;
        }
    }
    // An exact count shows that no frame of the clip was dropped or played twice.
    EXPECT_EQ(soundingFrames, kClipFrames);
}

}  // namespace
}  // namespace engine
