/*
 * Holds the verbose switch and writes lines to standard error.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace sf::Console {
namespace {
bool isVerbose = false;
}

bool Verbose() {
    return isVerbose;
}

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void WriteLine(std::string_view line) {
    // A view need not end in a zero byte, so its length bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace sf::Console
