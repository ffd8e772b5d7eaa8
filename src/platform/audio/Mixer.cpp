/*
 * Plays synthesised clips on SDL_mixer's channels. A maker thread synthesises them in the
 * background while the game already runs, and `ready` is the handover: sounds below that index are
 * finished and may be played, and the others are refused. The finished mix passes through the
 * limiter on its way out.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/audio/Limiter.h"
#include "platform/audio/Synthesiser.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace sf {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kMixerChannels = 48;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

int MixerVolume(float volume) {
    // Half volume is 64 of SDL_mixer's 128.
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

void Limit(void* limiter, Uint8* stream, int bytes) {
    // The stream holds floats because the device is opened with AUDIO_F32SYS and no changes
    // allowed.
    static_cast<Limiter*>(limiter)->Process(
        {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

std::optional<int> FreeChannel() {
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        // A paused channel counts as playing, so paused music keeps its place.
        if (!Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

// The system's sound libraries complain at length, straight to standard error, when there is no device.
class HushedConsole {
public:
    HushedConsole() {
        // In verbose mode the -1 leaves standard error as it is.
        const int nowhere = Console::Verbose() ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        console_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        // Redirected only if the original could be saved, since the destructor could not bring it
        // back otherwise.
        if (console_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~HushedConsole() {
        if (console_ < 0) return;
        dup2(console_, STDERR_FILENO);
        close(console_);
    }
    HushedConsole(const HushedConsole&) = delete;

private:
    int console_ = -1;
};

}  // namespace

struct Mixer::Parts {
    struct Sound {
        std::vector<float> samples;
        Mix_Chunk chunk{};
    };

    void MakeSounds(const std::stop_token& stop) {
        // The stop is checked between clips, so closing waits for one synthesis at most.
        for (size_t i = 0; i < clips.size() && !stop.stop_requested(); ++i) {
            Sound& sound = sounds[i];
            sound.samples = Synthesise(clips[i].Recipe());
            sound.chunk.abuf = reinterpret_cast<Uint8*>(sound.samples.data());
            sound.chunk.alen = static_cast<Uint32>(sound.samples.size() * sizeof(float));
            sound.chunk.volume = MIX_MAX_VOLUME;
            // Raised last, because from here on Start may hand this sound to the audio thread.
            ready = i + 1;
        }
    }

    std::vector<AudioClip> clips;
    std::vector<Sound> sounds;
    // The maker no longer touches this many of the sounds.
    std::atomic<size_t> ready = 0;
    Limiter limiter;
    // Declared last and so destroyed first: it is asked to stop and joined while the sounds it
    // writes to still exist.
    std::jthread maker;
};

std::unique_ptr<Mixer> Mixer::Open(std::vector<AudioClip> clips) {
    const HushedConsole hushed;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Real-valued samples leave the headroom that the limiter needs.
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kAudioChannels, kBufferFrames, nullptr, 0) == 0) {
        return std::unique_ptr<Mixer>(new Mixer(std::move(clips)));
    }
    Log("No sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer(std::vector<AudioClip> clips) : parts_(std::make_unique<Parts>()) {
    // Shortest first, so that brief effects are ready soon and long tunes do not hold them up.
    std::ranges::sort(clips, {}, &AudioClip::Length);
    // Sized before the maker starts and not changed afterwards, because the maker and the playing
    // channels hold on to addresses inside.
    parts_->sounds.resize(clips.size());
    parts_->clips = std::move(clips);
    parts_->maker = std::jthread([parts = parts_.get()](const std::stop_token& stop) { parts->MakeSounds(stop); });

    Mix_AllocateChannels(kMixerChannels);
    Mix_SetPostMix(Limit, &parts_->limiter);
}

Mixer::~Mixer() {
    // The channels read the samples directly and the post-mix hook points to the limiter, so all
    // playing must end before the parts are destroyed.
    Mix_HaltChannel(kEveryChannel);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayOnce(AudioClip clip, float volume) {
    Start(clip, volume, 0);
}

std::optional<int> Mixer::Loop(AudioClip clip, float volume) {
    return Start(clip, volume, kForever);
}

std::optional<int> Mixer::Start(AudioClip clip, float volume, int repeats) {
    // An unknown clip gives the number of clips, which `ready` never exceeds, so the test below
    // refuses it as well.
    const auto index = static_cast<size_t>(std::ranges::find(parts_->clips, clip) - parts_->clips.begin());
    const std::optional<int> channel = FreeChannel();
    // Nothing waits for an unfinished sound: a one-shot is dropped, while the looping AudioSource
    // asks again in the next frame.
    if (index >= parts_->ready || !channel) return std::nullopt;

    // Set before the start, or the sound could begin at the level of the channel's previous one.
    Mix_Volume(*channel, MixerVolume(volume));
    if (Mix_PlayChannel(*channel, &parts_->sounds[index].chunk, repeats) < 0) return std::nullopt;
    return channel;
}

void Mixer::Steer(int channel, float volume, bool paused) {
    Mix_Volume(channel, MixerVolume(volume));
    if (paused) {
        Mix_Pause(channel);
    } else if (Mix_Paused(channel)) {
        Mix_Resume(channel);
    }
}

void Mixer::Halt(int channel) {
    Mix_HaltChannel(channel);
}

}  // namespace sf
