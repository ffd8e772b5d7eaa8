/*
 * Reports the start and end of levels to two services. The first gets named events, and only for
 * levels below fixed limits; the second gets JSON for every level. Wins and losses both end in
 * ReportLevelFinish, which can also be called alone for other endings.
 */
#include "playfield/LevelReports.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "services/analytics/FirebaseAnalyticsEvents.h"

namespace sf {
namespace {

using Analytics = FirebaseAnalyticsEvents;

constexpr int kFirstRunLevels = 20;
constexpr int kLevelsWithResults = 60;
constexpr int kLevelsWithStarts = 140;

// Levels arrive as an index and are reported from one: index 0 with "_started" becomes
// "level_1_started". A first-run step changes the log type as well as the flag passed on.
void LogLevelEvent(int level, std::string_view what, Analytics::Suffix suffix, bool firstRunStep) {
    const auto type = firstRunStep ? Analytics::LogType::Regular_Or_Ftu : Analytics::LogType::RegularOnly;
    Analytics::LogEvent(fmt::format("level_{}{}", level + 1, what), type, suffix, firstRunStep);
}

void SendToSecondService(std::string_view name, std::string_view json) {
    EventLog& service = Services::Get().LevelEvents();
    // Each event is followed by its own flush, so none is left to wait for a later one.
    service.Send(name, json);
    service.Flush();
}

}  // namespace

void ReportLevelStarted(int level) {
    if (level < kLevelsWithStarts) LogLevelEvent(level, "_started", Analytics::Suffix::_click, level < kFirstRunLevels);
    const std::string json = fmt::format(R"({{"level_number":"{}"}})", level + 1);
    Log("appmet {}", json);
    SendToSecondService("level_start", json);
}

void ReportLevelWon(int level) {
    if (level < kLevelsWithResults)
        LogLevelEvent(level, "_completed", Analytics::Suffix::_imp, level < kFirstRunLevels);
    ReportLevelFinish(level, "win");
}

void ReportLevelLost(int level) {
    if (level < kLevelsWithResults) {
        // Wins log "_completed" too, so only "_lost" tells the two apart here. Losses are never
        // first-run steps.
        LogLevelEvent(level, "_completed", Analytics::Suffix::_imp, false);
        LogLevelEvent(level, "_lost", Analytics::Suffix::_imp, false);
    }
    ReportLevelFinish(level, "lose");
}

void ReportLevelFinish(int level, std::string_view result) {
    // Doubled braces print as single ones. The result goes in unescaped, so it must be a plain
    // word without quotes.
    SendToSecondService("level_finish", fmt::format(R"({{"level_number":"{}", "result":"{}"}})", level + 1, result));
}

}  // namespace sf
