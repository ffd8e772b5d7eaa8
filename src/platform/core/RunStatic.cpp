/*
 * Collects reset functions and calls them in the order registered.
 */
#include "platform/core/RunStatic.h"

#include <vector>

namespace sf::detail {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, because statics in other files may register before this file's own are
    // initialised.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtEveryRunEnd(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunStatics() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace sf::detail
