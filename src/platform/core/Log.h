#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace sf {

/// The console: standard error, quiet unless it is made verbose.
namespace Console {
bool Verbose();
void SetVerbose(bool verbose);
void WriteLine(std::string_view line);
}  // namespace Console

/// A diagnostic line; it is not even formatted while the console is quiet.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (Console::Verbose()) Console::WriteLine(fmt::format(format, std::forward<Args>(args)...));
}

/// A real failure that the game survives; always printed.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Console::WriteLine(fmt::format(format, std::forward<Args>(args)...));
}

/// A broken rule of the program, such as the use of an absent handle; it ends the run.
class Failure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace sf
