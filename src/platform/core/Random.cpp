/*
 * Draws whole and real numbers from two seeded streams, each advanced by its own draws alone.
 */
#include "platform/core/Random.h"

namespace sf {
namespace {
RandomStream gameStream;
RandomStream cosmeticStream;
}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int least, int limit) {
    // An empty range draws nothing, so the stream does not advance.
    if (limit <= least) return least;
    // The difference of two ints can exceed an int, so it is taken in 64 bits.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Real(float least, float most) {
    constexpr int kBits = 24;
    // The top 24 bits fit a float exactly; dividing by the largest of them lets the share reach
    // both 0 and 1.
    const float share = static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return least * (1 - share) + most * share;
}

RandomStream& Random::Game() {
    return gameStream;
}

RandomStream& Random::Cosmetic() {
    return cosmeticStream;
}

void Random::Seed(std::uint64_t seed) {
    gameStream = RandomStream(seed);
    // The complement gives the second stream a different state from the same seed.
    cosmeticStream = RandomStream(~seed);
}

}  // namespace sf
