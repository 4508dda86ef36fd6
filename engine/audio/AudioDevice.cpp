#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/detail/SampleRing.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// About 10 ms a callback: short enough for a click to feel immediate.
constexpr Uint16 kCallbackFrames = 512;
// About a third of a second of stereo: more than a slow frame needs.
constexpr size_t kRingSamples = 16384 * Mixer::kChannels;

void SDLCALL fillFromRing(void* device, Uint8* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(device);
    const std::span<float> out(reinterpret_cast<float*>(stream),
                               static_cast<size_t>(bytes) / sizeof(float));
    const size_t got = self->ring().read(out);
    std::fill(out.begin() + static_cast<ptrdiff_t>(got), out.end(), 0.0f);
}

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA prints lines of its own ("ALSA lib ...") on
// stderr while SDL tries it, before the game's one line says so. SDL loads
// libasound at run time; the handler goes onto that same library, first.
void silenceAlsa() {
    static const bool silenced = [] {
        // Kept loaded for the rest of the process, as SDL keeps it.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) {
            return false;
        }
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(&ignoreAlsaMessage) == 0;
    }();
    (void)silenced;
}

}  // namespace

AudioDevice::AudioDevice() : ring_(std::make_unique<SampleRing>(kRingSamples)) {}

AudioDevice::~AudioDevice() {
    close();
}

bool AudioDevice::open() {
    if (isOpen()) {
        return true;
    }
    silenceAlsa();
    std::string failure;
    if (tryOpen(failure)) {
        return true;
    }
    // No sound card here: the dummy driver still drains the mix in real time,
    // so sounds start, end and loop as they would with one.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string dummyFailure;
    const bool opened = tryOpen(dummyFailure);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
        Log::error("no audio output: " + failure + "; dummy driver: " + dummyFailure);
        return false;
    }
    Log::warning("no sound card (" + failure + "): sound goes to SDL's dummy driver");
    return true;
}

bool AudioDevice::tryOpen(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = kCallbackFrames;
    wanted.callback = fillFromRing;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the card's format on its side.
    ring_->clear();
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (deviceId_ == 0) {
        failure = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    bufferFrames_ = obtained.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    SDL_PauseAudioDevice(deviceId_, 0);
    return true;
}

void AudioDevice::close() {
    if (!isOpen()) {
        return;
    }
    // Returns only once the callback has finished for good.
    SDL_CloseAudioDevice(deviceId_);
    deviceId_ = 0;
    bufferFrames_ = 0;
    driver_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
