/*
 * Checks which event names LogEvent sends and in what order, in a first run and in later ones.
 * During the first run a new event also goes out as a numbered ftu_step, ahead of its plain form;
 * later runs send the plain form alone. A small separate test covers the logger's colour table.
 */
#include "services/analytics/FirebaseAnalyticsEvents.h"
#include "services/analytics/QV_Logger.h"
#include "support/GameTest.h"

namespace sf {
namespace {

using testing::ElementsAre;
using enum FirebaseAnalyticsEvents::LogType;
using enum FirebaseAnalyticsEvents::Suffix;

class AnalyticsTest : public GameTest {
protected:
    void Start() {
        LaunchScene([](Node& root) { root.Add<FirebaseAnalyticsEvents>(); });
        game().Step();
    }

    static std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const EventLog::Event& event : Services::Get().Events().Sent()) names.push_back(event.name);
        return names;
    }

    // A pointer to a static member function can be called like the function itself, but it carries
    // no default arguments, so each call has to give all four.
    static constexpr auto LogEvent = &FirebaseAnalyticsEvents::LogEvent;
};

TEST_F(AnalyticsTest, TheFirstRunNumbersItsStepsAndPausesOnOldGround) {
    Start();
    // An empty name must send nothing and use up no step number.
    LogEvent("", Regular_Or_Ftu, _imp, true);
    LogEvent("one", Regular_Or_Ftu, _click, true);
    LogEvent("one", Regular_Or_Ftu, _imp, true);
    LogEvent("two", Regular_Or_Ftu, _click, true);
    LogEvent("hint", FtuOnly, _imp, false);
    LogEvent("plain", RegularOnly, none, true);
    // This click was sent before, so only its plain form goes out. The step count stays at 4 and
    // the next new event becomes step 5.
    LogEvent("two", Regular_Or_Ftu, _click, true);
    LogEvent("hint", FtuOnly, _imp, false);
    LogEvent("won", Regular_Or_Ftu, _imp, true);
    EXPECT_THAT(Sent(), ElementsAre("ftu_step_1_one_click", "one_click", "ftu_step_2_one_imp", "one_imp",
                                    "ftu_step_3_two_click", "two_click", "ftu_step_4_hint_imp", "plain", "two_click",
                                    "ftu_step_5_won_imp", "won_imp"));
}

TEST_F(AnalyticsTest, LaterRunsSendNoStepsEvenIfTheFirstNeverQuit) {
    // The preference has to be on disk before Start, because the launch reads it.
    files::Replace(DataDir() + "/prefs.json", R"({"isFirstTimeOpened": 0})");
    Start();
    LogEvent("level", Regular_Or_Ftu, _click, true);
    LogEvent("hint", FtuOnly, _imp, false);
    EXPECT_THAT(Sent(), ElementsAre("level_click"));
    Quit();
    EXPECT_THAT(*files::Read(DataDir() + "/events.jsonl"), testing::HasSubstr(R"("event":"level_click")"));
}

TEST(LoggerTest, ColoursOutsideTheTableAreWhite) {
    using Colors = QV_Logger::Colors;
    EXPECT_EQ(QV_Logger::EnumToColorHex(Colors::Yellow), "#ffff00ff");
    // The values lie on either side of the table: one below its start and one past its end.
    for (const int value : {-1, 20}) EXPECT_EQ(QV_Logger::EnumToColorHex(Colors{value}), "#ffffffff");
}

}  // namespace
}  // namespace sf
