/*
 * Renders a recipe into one interleaved stereo buffer: voices are mixed in, echoes added, then
 * everything is scaled. The order matters, since the echoes copy the finished voices and the
 * scaling needs the loudest sample of both. RenderNote makes a mono note from oscillator, filters
 * and envelope, and MixVoice pans it into place. Voices and echoes both wrap at the buffer's end.
 */
#include "platform/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <utility>

#include "platform/audio/SoundRecipe.h"

namespace sf {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0F / kSampleRate;
constexpr float kSemitonesPerOctave = 12;

size_t FramesIn(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

// Rounds down, so a phase bent below 0 wraps too: -0.25 becomes 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

// Rounds off the jump of a square or saw wave, which would otherwise alias into a harsh whine.
float EdgeCorrection(float phase, float step) {
    // `step` is the phase covered by one sample, so the branches touch just the samples beside the
    // jump. At phase 0 the result is -1, which lifts a saw from -1 to 0, the middle of its jump.
    if (phase < step) {
        const float t = phase / step;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + 2 * t + 1;
    }
    return 0;
}

// Keeps its phases between calls, so the pitch can change at each sample without a click. It
// refers to the voice, which must outlive it.
class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : voice_(voice) {}

    float Next(float hertz, float level) {
        const float step = hertz * kSampleSeconds;
        // The depth is in radians and the phase in turns, hence the division.
        const float bend = voice_.toneDepth * level * std::sin(kTurn * tonePhase_) / kTurn;
        const float sample = Shape(Fraction(phase_ + bend), step);
        phase_ = Fraction(phase_ + step);
        tonePhase_ = Fraction(tonePhase_ + step * voice_.toneRatio);
        return sample;
    }

private:
    float Shape(float phase, float step) {
        switch (voice_.wave) {
            case Wave::Sine:
                return std::sin(kTurn * phase);
            case Wave::Triangle:
                // The quarter-turn shift makes the triangle start at 0 and rise, as the sine does.
                return 1 - 4 * std::abs(Fraction(phase + 0.25F) - 0.5F);
            case Wave::Square:
                // The square jumps up at phase 0 and down at 0.5, so the second correction is half
                // a turn away with the opposite sign.
                return (phase < 0.5F ? 1.0F : -1.0F) + EdgeCorrection(phase, step) -
                       EdgeCorrection(Fraction(phase + 0.5F), step);
            case Wave::Saw:
                return 2 * phase - 1 - EdgeCorrection(phase, step);
            case Wave::Noise:
                return 2 * static_cast<float>(noise_()) / static_cast<float>(std::minstd_rand::max()) - 1;
        }
        return 0;
    }

    const Voice& voice_;
    float phase_ = 0;
    float tonePhase_ = 0;
    // Keeps its default seed, so each note draws the same noise and renders stay repeatable.
    std::minstd_rand noise_;
};

// A one-pole low-pass filter.
class Smoother {
public:
    // 0 hertz gives a rate of 0, with which the filter stays at 0.
    static float RateFor(float hertz) { return 1 - std::exp(-kTurn * hertz * kSampleSeconds); }

    float Next(float sample, float rate) { return value_ += rate * (sample - value_); }

private:
    float value_ = 0;
};

float Envelope(const Voice& voice, float time, float length) {
    const float rise = std::min(1.0F, time / voice.attack);
    const float fall = voice.halfLife > 0 ? std::exp2(-time / voice.halfLife) : 1;
    // Stays 1 until the note's length is over, then falls to 0 during the release. Squaring
    // softens the tail: halfway through, the level is 0.25.
    const float end = std::clamp(1 - (time - length) / voice.release, 0.0F, 1.0F);
    return rise * fall * end * end;
}

std::vector<float> RenderNote(const Voice& voice, const Note& note) {
    std::vector<float> samples(FramesIn(note.length + voice.release));
    Oscillator oscillator(voice);
    Smoother lowFirst;
    Smoother lowSecond;
    Smoother rumble;
    const float highPassRate = Smoother::RateFor(voice.highPass);

    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleSeconds;
        // Stays at 1 during the release, so slide and filter sweep rest at their end values.
        const float progress = std::min(1.0F, time / note.length);
        const float level = Envelope(voice, time, note.length);
        const float semitones =
            voice.slide * progress + voice.vibratoDepth * std::sin(kTurn * voice.vibratoRate * time);

        float sample = oscillator.Next(note.hertz * std::exp2(semitones / kSemitonesPerOctave), level);
        if (voice.lowPass > 0) {
            // Sweeps by equal ratios, as pitch is heard: from 8000 to 500 hertz, the halfway point
            // is 2000.
            const float rate = Smoother::RateFor(voice.lowPass * std::pow(voice.lowPassEnd / voice.lowPass, progress));
            sample = lowSecond.Next(lowFirst.Next(sample, rate), rate);
        }
        // Subtracting the smoothed signal leaves the highs. With the high-pass off, `rumble` stays
        // 0 and nothing is taken away.
        samples[i] = (sample - rumble.Next(sample, highPassRate)) * level;
    }
    return samples;
}

// Whatever runs past the end of `mix` lands on its start, so that a loop has no seam.
void MixVoice(const Voice& voice, std::vector<float>& mix) {
    // Panning only lowers the far side: the centre has both at full gain, and a pan of 0.5 halves
    // the left.
    const float left = voice.gain * std::min(1.0F, 1 - voice.pan);
    const float right = voice.gain * std::min(1.0F, 1 + voice.pan);

    // A tune plays the same few notes again and again.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Note& note : voice.notes) {
        // The start is not in the key because it does not affect the rendering.
        auto [entry, isNew] = rendered.try_emplace({note.hertz, note.length});
        if (isNew) entry->second = RenderNote(voice, note);

        // The buffer holds whole frames, so `at` always falls on a left sample.
        size_t at = FramesIn(voice.start + note.start) * kAudioChannels % mix.size();
        for (const float sample : entry->second) {
            mix[at] += sample * left;
            mix[at + 1] += sample * right;
            at += kAudioChannels;
            if (at == mix.size()) at = 0;
        }
    }
}

void AddEcho(const Echo& echo, std::vector<float>& mix) {
    // Echoes read this copy; reading `mix` would echo the echoes.
    const std::vector<float> dry = mix;
    float level = 1;
    for (int repeat = 1; repeat <= echo.repeats; ++repeat) {
        level *= echo.level;
        // Odd repeats go right and even ones left, so the first is heard on the right.
        const auto side = static_cast<size_t>(repeat % kAudioChannels);
        size_t at = FramesIn(echo.delay * static_cast<float>(repeat)) * kAudioChannels % mix.size();
        for (size_t from = 0; from < dry.size(); from += kAudioChannels) {
            mix[at + side] += (dry[from] + dry[from + 1]) / 2 * level;
            at += kAudioChannels;
            if (at == mix.size()) at = 0;
        }
    }
}

void ScaleToPeak(float peak, std::vector<float>& mix) {
    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to divide by.
    if (loudest == 0) return;
    for (float& sample : mix) sample *= peak / loudest;
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> mix(FramesIn(recipe.Length()) * kAudioChannels);
    // A very short recipe can round to no frames, and the wrapping below takes a remainder by the
    // buffer's size.
    if (mix.empty()) return mix;

    for (const Voice& voice : recipe.voices) MixVoice(voice, mix);
    AddEcho(recipe.echo, mix);
    ScaleToPeak(recipe.peak, mix);
    return mix;
}

}  // namespace sf
