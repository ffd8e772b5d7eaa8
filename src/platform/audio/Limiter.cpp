/*
 * Scales each stereo frame by one gain that is kept between calls, so that recovery runs on
 * smoothly across buffers.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Synthesiser.h"

namespace sf {
namespace {

constexpr float kRecoverySeconds = 0.25F;
constexpr float kRecoveryPerFrame = 1 / (kRecoverySeconds * kSampleRate);

}  // namespace

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += kAudioChannels) {
        gain_ += (1 - gain_) * kRecoveryPerFrame;
        const float loudest = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        // Drops at once: a peak of 1.8 at full gain sets 0.5 and leaves at 0.9. Silence never gets
        // here, so there is no division by zero.
        if (loudest * gain_ > kCeiling) gain_ = kCeiling / loudest;
        samples[i] *= gain_;
        samples[i + 1] *= gain_;
    }
}

}  // namespace sf
