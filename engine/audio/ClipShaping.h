#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// Finishing touches for synthesised clips.

// Frames in `seconds` at the clips' rate.
size_t framesIn(float seconds);

// Scales so the loudest sample is `peak`; silence stays silence.
void scaleToPeak(std::span<float> samples, float peak);

// Turns a sound generated `crossfadeFrames` longer than the loop it should
// be into a seamless loop: its overlong tail is blended into its head.
void joinLoop(std::vector<float>& samples, size_t crossfadeFrames);

// Turns a loop so it starts at the quietest crossing of zero in its first
// `searchFrames`: the first play then starts without a click as well.
void startAtQuietest(std::vector<float>& loop, size_t searchFrames);

// Adds `sound` × gain into `loop` from frame `at`, wrapping past its end, so a
// note that rings over the end of a loop sounds at its start.
void addWrapped(std::span<float> loop, std::span<const float> sound, size_t at, float gain);

}  // namespace engine
