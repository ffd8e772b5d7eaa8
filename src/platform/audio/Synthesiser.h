#pragma once

#include <vector>

namespace sf {

struct SoundRecipe;

inline constexpr int kSampleRate = 44100;
inline constexpr int kAudioChannels = 2;

/// Renders a recipe as interleaved stereo samples. The same recipe always gives the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace sf
