/*
 * Turns the call forms of a log level into one call of Logger, taking the colours a caller leaves
 * out from the level itself, and maps a colour to its hex text. Logger's body is empty, so a call
 * does nothing beyond evaluating its arguments.
 */
#include "services/analytics/QV_Logger.h"

#include <array>

namespace sf {

void QV_Logger::Level::operator()(std::string_view text, const Object* context, Colors color) const {
    Logger(type, text, "", prefixColor, color, context);
}

void QV_Logger::Level::operator()(std::string_view text, std::string_view prefix, const Object* context) const {
    Logger(type, text, prefix, prefixColor, textColor, context);
}

void QV_Logger::Level::operator()(std::string_view text, std::string_view prefix, Colors ofPrefix, Colors ofText,
                                  const Object* context) const {
    Logger(type, text, prefix, ofPrefix, ofText, context);
}

std::string_view QV_Logger::EnumToColorHex(Colors color) {
    // The order must match Colors, because the enumerator's value is the index: Teal is 17 and
    // gives "#008080ff".
    static constexpr std::array kHex = {"#00ffffff", "#000000ff", "#0000ffff", "#a52a2aff", "#0000a0ff",
                                        "#ff00ffff", "#008000ff", "#808080ff", "#add8e6ff", "#00ff00ff",
                                        "#800000ff", "#000080ff", "#808000ff", "#ffa500ff", "#800080ff",
                                        "#ff0000ff", "#c0c0c0ff", "#008080ff", "#ffffffff", "#ffff00ff"};
    // A negative value turns into a huge index, so the one comparison covers both ends. White lies
    // inside the table, which ends the recursion after one step.
    const auto index = static_cast<std::size_t>(color);
    return index < kHex.size() ? kHex[index] : EnumToColorHex(Colors::White);
}

}  // namespace sf
