#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace sf {

/// A seeded stream of uniform random numbers, the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    /// From `least` up to but excluding `limit`; `least` when that is empty.
    int Int(int least, int limit);
    /// From `least` to `most`, both included.
    float Real(float least, float most);

    /// One item of a list that is not empty.
    decltype(auto) Pick(auto& items) { return items[Int(0, static_cast<int>(std::size(items)))]; }
    void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The run's two streams: what only shows draws from `Cosmetic`, so that it cannot change the game.
namespace Random {
RandomStream& Game();
RandomStream& Cosmetic();
void Seed(std::uint64_t seed);
}  // namespace Random

}  // namespace sf
