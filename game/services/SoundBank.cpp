#include "game/services/SoundBank.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "engine/audio/ClipShaping.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/StateVariableFilter.h"

namespace game {

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::Envelope;
using engine::framesIn;
using engine::Noise;
using engine::Oscillator;
using engine::StateVariableFilter;
using engine::Waveform;

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
// Filters sweep in steps this long: a tan() per sample buys nothing audible.
constexpr size_t kSweepStep = 32;
// Loops blend this much of their tail into their head.
constexpr float kLoopCrossfade = 0.12f;
// Loops start at their quietest point within this much of their start.
constexpr float kQuietSearch = 0.02f;

// Scaling comes last, so the levels inside a recipe only set its parts against one another, while
// `peak` decides how loud the finished clip is.
AudioClipRef clip(const char* name, std::vector<float> samples, float peak) {
    engine::scaleToPeak(samples, peak);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

// `seconds` of sound from `sample(t)`, t in seconds.
template <class Sample>
std::vector<float> synthesise(float seconds, Sample&& sample) {
    std::vector<float> samples(framesIn(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Called exactly once per frame, in order. The callers' lambdas advance their oscillators
        // and noise by one sample per call, so an extra or a skipped call would shift pitch and
        // timing.
        samples[i] = sample(static_cast<float>(i) / kRate);
    }
    return samples;
}

// `seconds` of `sample(t)` shaped by `envelope`.
template <class Sample>
std::vector<float> enveloped(float seconds, const Envelope& envelope, Sample&& sample) {
    return synthesise(seconds, [&](float t) { return sample(t) * envelope.at(t, seconds); });
}

// A loop `seconds` long from a generator that runs on past it for the crossfade.
template <class Sample>
AudioClipRef loop(const char* name, float seconds, float peak, Sample&& sample) {
    // Renders the extra tail that the join then folds into the head: a 1 s loop is synthesised as
    // 1.12 s, and the last 0.12 s is blended away.
    std::vector<float> samples = synthesise(seconds + kLoopCrossfade, sample);
    engine::joinLoop(samples, framesIn(kLoopCrossfade));
    // Picking the start follows the join, because the start can only move along the cycle once its
    // two ends meet.
    engine::startAtQuietest(samples, framesIn(kQuietSearch));
    return clip(name, std::move(samples), peak);
}

// A pitch that glides exponentially from `from` to `to` with time constant `tau`.
float glide(float from, float to, float tau, float t) {
    // At t = 0 this is `from`, and after each `tau` about 37% of the remaining distance is left.
    // From 900 to 260 with tau 0.08 it gives 900 at the start, about 495 after 0.08 s and about
    // 347 after 0.16 s. `tau` must not be zero.
    return to + (from - to) * std::exp(-t / tau);
}

// A soft pluck or bell: a few sines with a quick rise and an exponential fall.
// Each sine runs as a two-term recurrence and the fall as a running gain:
// cheap enough for a whole song of notes.
std::vector<float> note(float frequency, float seconds, float decay,
                        std::initializer_list<std::pair<float, float>> partials, float attack) {
    std::vector<float> samples(framesIn(seconds));
    const size_t attackFrames = std::max<size_t>(framesIn(attack), 1);
    // The release takes the last 0.05 s, or half of a note shorter than 0.1 s.
    const size_t releaseFrames = std::min(framesIn(0.05f), samples.size() / 2);
    // The partials side by side in one pass: their recurrences are
    // independent, so the processor runs them in parallel.
    constexpr size_t kMaxPartials = 4;
    // A caller may pass at most four partials, since the arrays below have one slot for each.
    assert(partials.size() <= kMaxPartials);
    std::array<double, kMaxPartials> twiceCos{}, previous{}, current{};
    size_t count = 0;
    for (const auto& [ratio, level] : partials) {
        const double step = 2.0 * std::numbers::pi * frequency * ratio / kRate;
        // The recurrence is sin((n+1)w) = 2cos(w) sin(nw) - sin((n-1)w), with w the phase step per
        // frame. It needs one multiplication and one subtraction per sample instead of a sine.
        twiceCos[count] = 2.0 * std::cos(step);
        // Stands for the sample before the first, sin(-w) times the level; `current` starts at
        // sin(0) = 0. The level is carried in these starting values, so the loop below need not
        // multiply by it.
        previous[count] = -std::sin(step) * level;
        ++count;
    }
    for (float& sample : samples) {
        double sum = 0.0;
        // Runs over all four slots whatever `count` is: an unused slot holds only zeros and stays
        // at zero, so it adds nothing to the sum.
        for (size_t p = 0; p < kMaxPartials; ++p) {
            sum += current[p];
            const double next = twiceCos[p] * current[p] - previous[p];
            previous[p] = current[p];
            current[p] = next;
        }
        sample = static_cast<float>(sum);
    }
    // The factor per frame that brings the gain to 1/e, about 37%, after `decay` seconds. An
    // arpeggio note with decay 0.14 is down to about 3% when its 0.5 s are over.
    const float fall = std::exp(-1.0f / (decay * kRate));
    float gain = 1.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        float shape = gain;
        if (i < attackFrames) {
            const float x = static_cast<float>(i) / static_cast<float>(attackFrames);
            // A smooth step from 0 to 1 whose slope is zero at both ends, so the rise has no
            // corner that could click: x = 0.25 gives about 0.16 and x = 0.5 gives 0.5.
            shape *= x * x * (3.0f - 2.0f * x);
        }
        // `left` counts the current frame too, so it is 1 on the last one and the note ends close
        // to zero. With no release frames the condition is never true and nothing is divided by
        // zero.
        if (const size_t left = samples.size() - i; left < releaseFrames) {
            const float x = static_cast<float>(left) / static_cast<float>(releaseFrames);
            shape *= x * x * (3.0f - 2.0f * x);
        }
        samples[i] *= shape;
        // The gain falls during the attack as well, so a slow rise ends below full level: 0.35 s
        // of attack with decay 2.5 reaches about 0.87.
        gain *= fall;
    }
    return samples;
}

// A shot's crack or an explosion's roar: noise through a low-pass whose
// cutoff glides down, over a sine thump whose pitch glides down, each under
// its own envelope.
struct Blast {
    // Frequencies are in hertz and the time constants in seconds, as glide takes them. The noise
    // has a weight of 1, and thumpLevel sets the sine against it.
    uint32_t seed;
    float cutoffFrom;
    float cutoffTo;
    float cutoffTau;
    float resonance;
    float thumpFrom;
    float thumpTo;
    float thumpTau;
    float thumpLevel;
    Envelope noiseEnvelope;
    Envelope thumpEnvelope;
};

std::vector<float> blast(const Blast& shape, float seconds) {
    Noise noise(shape.seed);
    StateVariableFilter filter(shape.cutoffFrom, shape.resonance);
    Oscillator thump(Waveform::Sine, shape.thumpFrom);
    size_t frame = 0;
    return synthesise(seconds, [&](float t) {
        // The counter is tested before it is raised, so the cutoff is set on frame 0 and then on
        // frames 32, 64 and so on. The filter itself still processes every sample.
        if (frame++ % kSweepStep == 0) {
            filter.setCutoff(glide(shape.cutoffFrom, shape.cutoffTo, shape.cutoffTau, t),
                             shape.resonance);
        }
        // The pitch, unlike the cutoff, moves on every sample.
        thump.setFrequency(glide(shape.thumpFrom, shape.thumpTo, shape.thumpTau, t));
        return filter.process(noise.next()).low * shape.noiseEnvelope.at(t, seconds) +
               shape.thumpLevel * thump.next() * shape.thumpEnvelope.at(t, seconds);
    });
}

float midi(int key) {
    // Equal temperament: key 69 is 440 Hz and twelve keys double the frequency. Key 60 gives about
    // 261.6 Hz and key 76 about 659.3 Hz.
    return 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f);
}

// --- one-shots -------------------------------------------------------------

AudioClipRef makeClick() {
    Oscillator tone(Waveform::Sine, 1760.0f);
    Noise noise(11);
    StateVariableFilter tick(3500.0f, 1.5f);
    const Envelope envelope{.attack = 0.001f, .decay = 0.008f, .release = 0.006f};
    // The tone gives the click its pitch, about 70 cycles in 40 ms, and the weaker band of noise
    // roughens it.
    return clip(
        "click",
        enveloped(0.04f, envelope,
                  [&](float) { return tone.next() + 0.4f * tick.process(noise.next()).band; }),
        0.4f);
}

AudioClipRef makePopup() {
    std::vector<float> samples(framesIn(0.45f));
    engine::addWrapped(samples, note(midi(76), 0.3f, 0.12f, {{1.0f, 1.0f}, {2.0f, 0.2f}}, 0.004f),
                       0, 1.0f);
    // The second note is seven semitones higher, about 988 Hz after 659 Hz, and starts while the
    // first still rings. It ends at 0.11 + 0.33 = 0.44 s, inside the 0.45 s buffer, so nothing
    // wraps round to the start.
    engine::addWrapped(samples, note(midi(83), 0.33f, 0.15f, {{1.0f, 1.0f}, {2.0f, 0.2f}}, 0.004f),
                       framesIn(0.11f), 0.9f);
    return clip("popup", std::move(samples), 0.4f);
}

AudioClipRef makeShotPlacement() {
    // This starting pitch is never heard: the lambda sets the frequency before it takes the first
    // sample.
    Oscillator tone(Waveform::Sine, 300.0f);
    Oscillator wobble(Waveform::Sine, 30.0f);
    Noise noise(21);
    StateVariableFilter air(1200.0f, 2.0f);
    const Envelope envelope{.attack = 0.01f, .decay = 0.12f, .release = 0.05f};
    return clip("shotPlacement",
                enveloped(0.32f, envelope,
                          [&](float t) {
                              // The wobble bends the falling pitch by up to 3% either way, 30
                              // times a second, which makes nearly ten swings over the clip.
                              tone.setFrequency(glide(900.0f, 260.0f, 0.08f, t) *
                                                (1.0f + 0.03f * wobble.next()));
                              return tone.next() + 0.15f * air.process(noise.next()).band;
                          }),
                0.45f);
}

AudioClipRef makeShotRifle() {
    // The cutoff drops from 7000 Hz to about 2890 Hz in the first 0.05 s and has all but settled
    // at 500 Hz by the end, so a bright crack turns into a dull tail.
    return clip("shotRifle",
                blast({.seed = 31,
                       .cutoffFrom = 7000.0f,
                       .cutoffTo = 500.0f,
                       .cutoffTau = 0.05f,
                       .resonance = 0.9f,
                       .thumpFrom = 140.0f,
                       .thumpTo = 45.0f,
                       .thumpTau = 0.04f,
                       .thumpLevel = 0.8f,
                       .noiseEnvelope = {.attack = 0.001f, .decay = 0.045f, .release = 0.08f},
                       .thumpEnvelope = {.attack = 0.002f, .decay = 0.07f, .release = 0.08f}},
                      0.4f),
                0.7f);
}

AudioClipRef makeShotSyringe() {
    Noise noise(41);
    StateVariableFilter hiss(4500.0f, 1.2f);
    Oscillator ping(Waveform::Sine, 2600.0f);
    const Envelope envelope{.attack = 0.003f, .decay = 0.04f, .release = 0.04f};
    // Nothing glides here, so the lambda ignores its time and only the envelope shapes the sound.
    return clip(
        "shotSyringe",
        enveloped(0.18f, envelope,
                  [&](float) { return hiss.process(noise.next()).band + 0.2f * ping.next(); }),
        0.4f);
}

AudioClipRef makeShotLaser() {
    Oscillator tone(Waveform::Square, 1400.0f);
    StateVariableFilter soften(2500.0f, 1.0f);
    const Envelope envelope{.attack = 0.002f, .decay = 0.08f, .release = 0.05f};
    return clip("shotLaser",
                enveloped(0.25f, envelope,
                          [&](float t) {
                              tone.setFrequency(glide(1500.0f, 250.0f, 0.06f, t));
                              // The low-pass takes the edge off the square wave, whose overtones
                              // are odd multiples of its pitch. At 1500 Hz the first of them, 4500
                              // Hz, is above the cutoff; near 250 Hz those up to 2250 Hz are below
                              // it, so the tone grows fuller as it falls.
                              return soften.process(tone.next()).low;
                          }),
                0.45f);
}

// A short metallic knock: resonant noise with two ringing partials.
std::vector<float> knock(uint32_t seed, float pitch, float seconds) {
    Noise noise(seed);
    StateVariableFilter body(pitch, 4.0f);
    // The two rings are at 1.9 and 3.1 times the pitch. Being no whole multiples, they do not fuse
    // into one note, which makes the knock sound metallic.
    Oscillator ring1(Waveform::Sine, pitch * 1.9f);
    Oscillator ring2(Waveform::Sine, pitch * 3.1f);
    const Envelope envelope{.attack = 0.0008f, .decay = 0.025f, .release = 0.02f};
    return enveloped(seconds, envelope, [&](float) {
        return body.process(noise.next()).band + 0.3f * ring1.next() + 0.15f * ring2.next();
    });
}

AudioClipRef makeReload() {
    std::vector<float> samples(framesIn(0.55f));
    // The first knock covers 0.01 to 0.13 s and the second, lower and louder, 0.28 to 0.43 s; the
    // rest of the buffer stays silent. Different seeds keep their noise from being identical.
    engine::addWrapped(samples, knock(51, 1800.0f, 0.12f), framesIn(0.01f), 0.8f);
    engine::addWrapped(samples, knock(52, 1400.0f, 0.15f), framesIn(0.28f), 1.0f);
    return clip("reload", std::move(samples), 0.5f);
}

// One step: a soft low thud with a little grit.
std::vector<float> step(uint32_t seed, float brightness, float seconds) {
    Noise noise(seed);
    // `brightness` is the cutoff of the noise, so a lower value gives a duller step.
    StateVariableFilter grit(brightness);
    Oscillator thud(Waveform::Sine, 85.0f);
    const Envelope envelope{.attack = 0.004f, .decay = 0.05f, .release = 0.04f};
    return enveloped(seconds, envelope,
                     [&](float) { return grit.process(noise.next()).low + 0.5f * thud.next(); });
}

AudioClipRef makeFootsteps() {
    // Two steps of a walk; played again when it ends, it keeps the pace.
    std::vector<float> samples(framesIn(0.8f));
    // The steps start at 0.01 s and 0.41 s, and on a repeat the next one comes at 0.81 s, so the
    // gap stays 0.4 s. Changing one offset or the buffer's length alone would make the walk limp.
    engine::addWrapped(samples, step(61, 500.0f, 0.2f), framesIn(0.01f), 1.0f);
    engine::addWrapped(samples, step(62, 420.0f, 0.2f), framesIn(0.41f), 0.85f);
    return clip("footsteps", std::move(samples), 0.45f);
}

AudioClipRef makeHit() {
    Noise noise(71);
    StateVariableFilter slap(2200.0f);
    Oscillator thump(Waveform::Sine, 180.0f);
    const Envelope envelope{.attack = 0.001f, .decay = 0.035f, .release = 0.05f};
    return clip("hit",
                enveloped(0.22f, envelope,
                          [&](float t) {
                              // The thump falls from 200 Hz to about 111 Hz within 0.03 s and
                              // counts as much as the filtered noise.
                              thump.setFrequency(glide(200.0f, 60.0f, 0.03f, t));
                              return slap.process(noise.next()).low + thump.next();
                          }),
                0.6f);
}

AudioClipRef makeExplosion() {
    // The same construction as the rifle shot, but four times as long and with slower glides: the
    // cutoff needs 0.25 s to fall from 3500 Hz to about 1376 Hz. The thump has the longer decay,
    // so the low rumble outlasts the roar.
    return clip("explosion",
                blast({.seed = 81,
                       .cutoffFrom = 3500.0f,
                       .cutoffTo = 140.0f,
                       .cutoffTau = 0.25f,
                       .resonance = 0.8f,
                       .thumpFrom = 60.0f,
                       .thumpTo = 32.0f,
                       .thumpTau = 0.4f,
                       .thumpLevel = 0.7f,
                       .noiseEnvelope = {.attack = 0.004f, .decay = 0.35f, .release = 0.3f},
                       .thumpEnvelope = {.attack = 0.01f, .decay = 0.5f, .release = 0.3f}},
                      1.6f),
                0.75f);
}

// --- loops -----------------------------------------------------------------
// Tones in a loop repeat a whole number of times over its length (a 1 s loop
// holds whole cycles of any whole frequency), so the crossfade only has to
// hide the noise.

AudioClipRef makeJetpack() {
    Noise noise(91);
    StateVariableFilter hiss(900.0f, 0.8f);
    StateVariableFilter rumble(220.0f);
    Oscillator flutter(Waveform::Sine, 9.0f);
    return loop("jetpack", 1.0f, 0.45f, [&](float) {
        // One noise sample feeds both filters, so hiss and rumble are two bands of the same noise.
        // The flutter then moves their common level between 0.7 and 1.0, nine whole times per
        // loop.
        const float n = noise.next();
        const float value = hiss.process(n).band + 1.5f * rumble.process(n).low;
        return value * (0.85f + 0.15f * flutter.next());
    });
}

AudioClipRef makeBeam() {
    Oscillator base(Waveform::Sine, 220.0f);
    Oscillator fifth(Waveform::Sine, 330.0f);
    Oscillator octave(Waveform::Triangle, 440.0f);
    Oscillator vibrato(Waveform::Sine, 6.0f);
    Noise noise(101);
    StateVariableFilter crackle(2500.0f, 3.0f);
    return loop("beam", 1.0f, 0.35f, [&](float) {
        const float wobble = vibrato.next();
        // The vibrato moves the octave between about 435.6 and 444.4 Hz. Its six swings per loop
        // are whole and cancel out, so the octave still completes 440 cycles and meets its own
        // start.
        octave.setFrequency(440.0f * (1.0f + 0.01f * wobble));
        return base.next() + 0.5f * fifth.next() + 0.3f * octave.next() +
               0.15f * crackle.process(noise.next()).band;
    });
}

AudioClipRef makeWater() {
    Noise noise(111);
    StateVariableFilter spray(2500.0f, 0.9f);
    StateVariableFilter gurgle(600.0f, 3.0f);
    Oscillator bubble(Waveform::Sine, 7.0f);
    return loop("water", 1.0f, 0.35f, [&](float) {
        const float n = noise.next();
        // The bubble factor runs from 0 to 2, so the gurgle swells from silence to a weight of 0.8
        // seven times per loop while the spray stays steady.
        return spray.process(n).band + 0.4f * gurgle.process(n).band * (1.0f + bubble.next());
    });
}

AudioClipRef makeFlame() {
    Noise noise(121);
    Noise sparks(122);
    StateVariableFilter roar(700.0f, 0.7f);
    StateVariableFilter crackle(3000.0f, 2.0f);
    return loop("flame", 1.0f, 0.45f, [&](float) {
        // Sparse pops over a low roar.
        const float pop = sparks.next() > 0.9985f ? 1.0f : 0.0f;
        // A pop is a single-sample impulse; what is heard is the crackle filter ringing after it.
        // The filter therefore has to run on the zeros between pops as well.
        return 1.5f * roar.process(noise.next()).low + 0.6f * crackle.process(pop).band;
    });
}

// A ship's hum: two slightly apart saws beat slowly under a filter. `pitch`
// and `pitch` + 0.5 Hz both repeat whole over two seconds.
AudioClipRef makeShipHum(const char* name, uint32_t seed, float pitch, float brightness, float air,
                         float peak) {
    Oscillator saw1(Waveform::Saw, pitch);
    // The half hertz between the saws makes one beat every two seconds, exactly one per loop. At a
    // pitch of 55 they complete 110 and 111 cycles, so a new pitch should be a multiple of 0.5.
    Oscillator saw2(Waveform::Saw, pitch + 0.5f);
    Oscillator sub(Waveform::Sine, pitch * 0.5f);
    StateVariableFilter tone(brightness, 1.2f);
    Noise noise(seed);
    StateVariableFilter wind(brightness * 2.0f, 0.8f);
    return loop(name, 2.0f, peak, [&](float) {
        const float hum = tone.process(saw1.next() + saw2.next()).low + 0.6f * sub.next();
        return hum + air * wind.process(noise.next()).band;
    });
}

// --- music -----------------------------------------------------------------

AudioClipRef makeMenuMusic() {
    // Four bars at 100 beats a minute over C, A minor, F and G: a calm pad,
    // a plucked arpeggio in eighths and a soft bass.
    constexpr float kBeat = 0.6f;
    constexpr int kBeatsPerChord = 4;
    // Each chord lists MIDI keys with the root first, because the bass below is taken from element
    // 0.
    constexpr std::array<std::array<int, 3>, 4> kChords{
        {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    // Positions within a chord, not keys. Eight eighths of 0.3 s fill the 2.4 s of a chord
    // exactly.
    constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 2, 0, 1, 2};
    const float chordLength = kBeat * kBeatsPerChord;
    std::vector<float> song(framesIn(chordLength * kChords.size()));

    for (size_t c = 0; c < kChords.size(); ++c) {
        // Computed from the chord's number rather than added up, so rounding does not build up;
        // the third chord starts at 4.8 s.
        const size_t start = framesIn(chordLength * static_cast<float>(c));
        for (int key : kChords[c]) {
            // A pad note lasts 3.2 s and so overlaps the next chord by 0.8 s. The last chord
            // starts at 7.2 s and would end at 10.4 s; addWrapped puts the part beyond 9.6 s at
            // the song's start.
            engine::addWrapped(song,
                               note(midi(key), chordLength + 0.8f, 2.5f,
                                    {{1.0f, 1.0f}, {2.0f, 0.25f}, {3.0f, 0.08f}}, 0.35f),
                               start, 0.22f);
        }
        // The bass plays the root two octaves down, key 60 becoming 36, for just the length of the
        // chord.
        engine::addWrapped(
            song,
            note(midi(kChords[c][0] - 24), chordLength, 1.2f, {{1.0f, 1.0f}, {2.0f, 0.3f}}, 0.02f),
            start, 0.5f);
        for (size_t e = 0; e < kArpeggio.size(); ++e) {
            // The arpeggio lies an octave above the pad, which keeps the two apart.
            const int key = kChords[c][static_cast<size_t>(kArpeggio[e])] + 12;
            engine::addWrapped(song,
                               note(midi(key), 0.5f, 0.14f, {{1.0f, 1.0f}, {3.0f, 0.1f}}, 0.004f),
                               start + framesIn(kBeat * 0.5f * static_cast<float>(e)), 0.3f);
        }
    }
    // The notes that ring on past the end already sound at the start: no
    // crossfade is needed.
    engine::startAtQuietest(song, framesIn(kQuietSearch));
    return clip("menuMusic", std::move(song), 0.5f);
}

}  // namespace

SoundBank SoundBank::Synthesise() {
    SoundBank bank;
    bank.click = makeClick();
    bank.popup = makePopup();
    bank.shotPlacement = makeShotPlacement();
    bank.shotRifle = makeShotRifle();
    bank.shotSyringe = makeShotSyringe();
    bank.shotLaser = makeShotLaser();
    bank.reload = makeReload();
    bank.footsteps = makeFootsteps();
    bank.hit = makeHit();
    bank.explosion = makeExplosion();
    bank.jetpack = makeJetpack();
    bank.beam = makeBeam();
    bank.water = makeWater();
    bank.flame = makeFlame();
    // Both hums share one recipe. The boost is a fifth higher, 82.5 against 55 Hz, with a higher
    // cutoff, more wind and a higher peak.
    bank.shipEngine = makeShipHum("shipEngine", 131, 55.0f, 320.0f, 0.3f, 0.4f);
    bank.shipBoost = makeShipHum("shipBoost", 132, 82.5f, 900.0f, 0.6f, 0.5f);
    bank.menuMusic = makeMenuMusic();
    return bank;
}

const SoundBank& SoundBank::Instance() {
    // Made once and never changed, so every engine of the process may share it.
    static const SoundBank bank = Synthesise();
    return bank;
}

std::vector<SoundBank::Entry> SoundBank::entries() const {
    // The flag is true for the clips made to repeat without a seam, the menu music among them;
    // footsteps counts as a one-shot. The list is written by hand, so a clip added to Synthesise
    // needs an entry here too.
    return {{click, false},       {popup, false},     {shotPlacement, false}, {shotRifle, false},
            {shotSyringe, false}, {shotLaser, false}, {reload, false},        {footsteps, false},
            {hit, false},         {explosion, false}, {jetpack, true},        {beam, true},
            {water, true},        {flame, true},      {shipEngine, true},     {shipBoost, true},
            {menuMusic, true}};
}

}  // namespace game
