/*
 * Plays clips with known sample values through SoundPlayer components and checks the frames the
 * Mixer produces. Most tests start sounds, pull the mix themselves with render() and measure it
 * with peak() or frame by frame. A render() call goes on where the previous one stopped, so the
 * sizes and order of the calls decide which part of a clip a check sees. Level changes glide over
 * one block, which is why several tests render a block before expecting the final level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Below 1 so that a single voice passes unclamped, yet high enough that two add up to 1.6 and hit
// the limit.
constexpr float kLevel = 0.8f;

// A clip whose every frame differs, so a gap or a repeat shows in the mix.
AudioClipRef staircase(size_t frames) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        // The i + 1 keeps the first frame above zero: with 300 frames the values climb from 0.8 /
        // 300 to 0.8, so silence can't be mistaken for clip data.
        samples[i] = kLevel * static_cast<float>(i + 1) / static_cast<float>(frames);
    }
    return std::make_shared<AudioClip>("staircase", std::move(samples));
}

AudioClipRef steady(size_t frames, float level = kLevel) {
    return std::make_shared<AudioClip>("steady", std::vector<float>(frames, level));
}

class MixerTest : public testing_support::EngineTest {
protected:
    Mixer& mixer() { return engine().audio().mixer(); }

    SoundPlayer& player(const char* name = "Speaker") {
        return world().createObject(name).addComponent<SoundPlayer>();
    }

    // The next `frames` frames of the mix, interleaved left and right.
    std::vector<float> render(size_t frames) {
        std::vector<float> stereo(frames * Mixer::kChannels);
        mixer().render(stereo);
        return stereo;
    }

    static float peak(const std::vector<float>& stereo) {
        float loudest = 0.0f;
        for (float sample : stereo) {
            loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }
};

struct LoudnessCase : testing_support::NamedCase {
    float volume;
    // Negative: the player's own clip; else a one-shot at this scale.
    float oneShotScale;
    float masterVolume;
    float expectedPeak;
};

class MixerLoudnessTest : public MixerTest, public ::testing::WithParamInterface<LoudnessCase> {};

TEST_P(MixerLoudnessTest, PeakFollowsVolumeScaleAndMaster) {
    const LoudnessCase& c = GetParam();
    SoundPlayer& speaker = player();
    speaker.setVolume(c.volume);
    mixer().setMasterVolume(c.masterVolume);
    if (c.oneShotScale < 0.0f) {
        // 512 frames are just enough for the two blocks of 256 below, so the clip still sounds
        // through the whole measured block.
        speaker.setClip(steady(512));
        speaker.play();
    } else {
        speaker.playOneShot(steady(512), c.oneShotScale);
    }
    // The first block glides from the master volume the mix had before.
    render(256);
    const std::vector<float> mix = render(256);
    EXPECT_FLOAT_EQ(peak(mix), c.expectedPeak);
    // Mono clips sound the same on both sides.
    for (size_t i = 0; i < mix.size(); i += 2) {
        ASSERT_EQ(mix[i], mix[i + 1]) << "frame " << i / 2;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerLoudnessTest,
    ::testing::Values(LoudnessCase{{"FullVolume"}, 1.0f, -1.0f, 1.0f, kLevel},
                      LoudnessCase{{"QuarterVolume"}, 0.25f, -1.0f, 1.0f, kLevel * 0.25f},
                      LoudnessCase{{"OneShotAtHalfScale"}, 1.0f, 0.5f, 1.0f, kLevel * 0.5f},
                      LoudnessCase{{"OneShotScaleTimesVolume"}, 0.5f, 0.5f, 1.0f, kLevel * 0.25f},
                      LoudnessCase{{"HalfMaster"}, 1.0f, -1.0f, 0.5f, kLevel * 0.5f}),
    testing_support::CaseName());

TEST_F(MixerTest, VoicesAddUpAndTheSumIsClamped) {
    for (const char* name : {"Left", "Right"}) {
        SoundPlayer& speaker = player(name);
        speaker.setClip(steady(64));
        speaker.play();
    }
    EXPECT_FLOAT_EQ(peak(render(64)), 1.0f);
}

struct SilencingCase : testing_support::NamedCase {
    // Takes both the player and the mixer, as a case may silence either one.
    std::function<void(SoundPlayer&, Mixer&)> silence;
};

class MixerSilencingTest : public MixerTest, public ::testing::WithParamInterface<SilencingCase> {};

TEST_P(MixerSilencingTest, SilencedPlayerMixesNothing) {
    SoundPlayer& speaker = player();
    // The looping clip and the one-shot must both fall silent. Only 768 frames are rendered in
    // all, so the one-shot of 4800 can't go quiet by simply running out.
    speaker.setClip(steady(4800));
    speaker.setLoop(true);
    speaker.play();
    speaker.playOneShot(steady(4800));
    ASSERT_GT(peak(render(128)), 0.0f);

    GetParam().silence(speaker, mixer());
    // Silence may glide in over one block, but no longer.
    render(128);
    EXPECT_EQ(peak(render(512)), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerSilencingTest,
    ::testing::Values(
        SilencingCase{{"Disabled"}, [](SoundPlayer& p, Mixer&) { p.setEnabled(false); }},
        SilencingCase{{"ObjectInactive"},
                      [](SoundPlayer& p, Mixer&) { p.gameObject().setActive(false); }},
        SilencingCase{{"VolumeZero"}, [](SoundPlayer& p, Mixer&) { p.setVolume(0.0f); }},
        SilencingCase{{"Muted"}, [](SoundPlayer&, Mixer& m) { m.setMuted(true); }}),
    testing_support::CaseName());

TEST_F(MixerTest, DisabledPlayerForgetsItsSoundsAndIgnoresPlay) {
    SoundPlayer& speaker = player();
    speaker.setClip(steady(4800));
    speaker.play();
    speaker.playOneShot(steady(4800));
    speaker.setEnabled(false);
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_TRUE(speaker.oneShots().empty());

    // Calls made while disabled are dropped, not kept for later: the mix stays silent after the
    // player is enabled again, until a new play().
    speaker.play();
    speaker.playOneShot(steady(4800));
    EXPECT_FALSE(speaker.isPlaying());
    speaker.setEnabled(true);
    EXPECT_EQ(peak(render(256)), 0.0f);

    speaker.play();
    EXPECT_GT(peak(render(256)), 0.0f);
}

TEST_F(MixerTest, StopEndsTheClipButNotTheOneShots) {
    SoundPlayer& speaker = player();
    // Different levels tell the sounds apart: a peak of 0.75 would mean both still play, 0.5 only
    // the clip, 0.25 only the one-shot.
    speaker.setClip(steady(4800, 0.5f));
    speaker.play();
    speaker.playOneShot(steady(4800, 0.25f));
    speaker.stop();
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_FLOAT_EQ(peak(render(256)), 0.25f);
}

TEST_F(MixerTest, LoopingClipRunsOnAcrossItsEndWithoutAGap) {
    const AudioClipRef clip = staircase(300);
    SoundPlayer& speaker = player();
    speaker.setClip(clip);
    speaker.setLoop(true);
    speaker.play();

    // Blocks that end mid-clip and exactly at its end.
    std::vector<float> mix = render(450);
    // The first 450 frames stopped 150 into the second pass; these 150 lead up to frame 600,
    // exactly the end of that pass.
    for (float sample : render(150)) {
        mix.push_back(sample);
    }
    // Starts on a loop boundary and ends at frame 800, which is 200 frames into the third pass,
    // hence the position expected below.
    for (float sample : render(200)) {
        mix.push_back(sample);
    }
    for (size_t frame = 0; frame < 800; ++frame) {
        ASSERT_FLOAT_EQ(mix[frame * 2], clip->samples()[frame % 300]) << "frame " << frame;
    }
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_FLOAT_EQ(speaker.position(), 200.0f / AudioClip::kSampleRate);
}

TEST_F(MixerTest, ClipThatDoesNotLoopEndsAndStopsPlaying) {
    const AudioClipRef clip = staircase(300);
    SoundPlayer& speaker = player();
    speaker.setClip(clip);
    // The clip and the one-shot both play at half volume and in step, so their sum equals the
    // clip's own samples and one comparison covers both.
    speaker.setVolume(0.5f);
    speaker.play();
    speaker.playOneShot(clip);

    render(200);
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_FLOAT_EQ(speaker.position(), 200.0f / AudioClip::kSampleRate);
    EXPECT_EQ(speaker.oneShots().size(), 1u);

    // The clip has 100 frames left: index 99 is its last sample, 299, and index 100 must already
    // be silent. The factor 2 skips the right channel.
    const std::vector<float> rest = render(200);
    EXPECT_FLOAT_EQ(rest[99 * 2], clip->samples()[299]);
    EXPECT_EQ(rest[100 * 2], 0.0f);
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_EQ(speaker.position(), 0.0f);
    EXPECT_TRUE(speaker.oneShots().empty());
}

TEST_F(MixerTest, VolumeChangeGlidesAcrossABlockInsteadOfJumping) {
    SoundPlayer& speaker = player();
    speaker.setClip(steady(4800));
    speaker.play();
    render(64);

    speaker.setVolume(0.0f);
    const std::vector<float> glide = render(64);
    EXPECT_FLOAT_EQ(glide[0], kLevel);
    for (size_t i = 2; i < glide.size(); i += 2) {
        ASSERT_LT(glide[i], glide[i - 2]) << "frame " << i / 2;
        // An even glide falls by kLevel / 64 = 0.0125 per frame; up to twice that is allowed,
        // which still rules out a jump.
        ASSERT_LT(glide[i - 2] - glide[i], 2.0f * kLevel / 64.0f) << "frame " << i / 2;
    }
    EXPECT_EQ(peak(render(64)), 0.0f);
}

TEST_F(MixerTest, HeadlessFramesMoveSoundsOnInRealTime) {
    SoundPlayer& speaker = player();
    // A tenth of a second: six frames at 60 Hz.
    speaker.setClip(steady(AudioClip::kSampleRate / 10));
    speaker.play();
    // Sound keeps real time while the game is paused.
    engine().clock().setTimeScale(0.0f);

    Step(5);
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_NEAR(speaker.position(), 5.0f / 60.0f, 2.0f / AudioClip::kSampleRate);
    // Seven steps in all, one more than the clip's six, so rounding at the very end doesn't decide
    // the result.
    Step(2);
    EXPECT_FALSE(speaker.isPlaying());
}

}  // namespace
}  // namespace engine
