#pragma once

#include <span>

namespace sf {

/// Turns the whole mix down while a burst of sounds would clip, and gently back up afterwards.
class Limiter {
public:
    static constexpr float kCeiling = 0.9F;

    /// Works in place on interleaved stereo samples.
    void Process(std::span<float> samples);

private:
    float gain_ = 1;
};

}  // namespace sf
