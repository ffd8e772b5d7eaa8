#pragma once

#include <string_view>

#include "platform/core/RunStatic.h"

namespace sf {

class Object;

/// The advert code's diagnostics, with levels and colours. Its output stage is switched off: nothing is printed.
class QV_Logger {
public:
    enum class LogType { Log, Error, Warning };
    // clang-format off
    enum class Colors {
        Aqua_Cyan, Black, Blue, Brown, DarkBlue, Magenta, Green, Grey, LightBlue, Lime,
        Maroon, Navy, Olive, Orange, Purple, Red, Silver, Teal, White, Yellow,
    };
    // clang-format on

    static inline RunStatic<int> TextSize{25};
    static constexpr Colors LogPrefixColor = Colors::Teal, LogTextColor = Colors::LightBlue;
    static constexpr Colors WarningPrefixColor = Colors::Orange, WarningTextColor = Colors::Yellow;
    static constexpr Colors ErrorPrefixColor = Colors::Red, ErrorTextColor = Colors::Maroon;

    /// The four ways to write a line at one level.
    struct Level {
        LogType type;
        Colors prefixColor;
        Colors textColor;

        void operator()(std::string_view text, Colors color) const { (*this)(text, nullptr, color); }
        void operator()(std::string_view text, const Object* context, Colors color) const;
        void operator()(std::string_view text, std::string_view prefix, const Object* context = nullptr) const;
        void operator()(std::string_view text, std::string_view prefix, Colors ofPrefix, Colors ofText,
                        const Object* context = nullptr) const;
    };

    static constexpr Level Log{LogType::Log, LogPrefixColor, LogTextColor};
    static constexpr Level LogWarning{LogType::Warning, WarningPrefixColor, WarningTextColor};
    static constexpr Level LogError{LogType::Error, ErrorPrefixColor, ErrorTextColor};

    /// "#rrggbbaa"; white for a value that names no colour.
    static std::string_view EnumToColorHex(Colors color);

private:
    /// The output stage.
    static void Logger(LogType, std::string_view /*text*/, std::string_view /*prefix*/, Colors, Colors, const Object*) {
    }
};

}  // namespace sf
