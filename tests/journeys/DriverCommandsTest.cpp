/*
 * Sends text commands to the driver and checks its JSON answers along with the state of the field.
 * The first test follows one event level from the menu to its win, and the second looks at which
 * start commands are accepted. Each answer is parsed, except one that is compared as raw text.
 */
#include "drive/Commands.h"
#include "playfield/FieldTest.h"

namespace sf {
namespace {

/// The driver's answers are a contract with scripts outside the project.
class DriverCommands : public FieldTest {
protected:
    Answer Ask(std::string_view line) { return Answer::parse(RunCommand(game(), line)); }
    std::string State() { return Ask("field")["state"]; }
};

TEST_F(DriverCommands, DescribeAndPlayALevelFromStartToEnd) {
    OpenMenu();
    EXPECT_EQ(State(), "none");
    grid().draftLevel = "balls 4\nstart-row 2\nfield\n. . . . 3 . . . o";
    ASSERT_EQ(Ask("start event 7")["ok"], true);
    EXPECT_EQ(State(), "preparing");

    Ask("wait 3");
    // The raw text pins the order of the keys and the number format as well. Rows and columns
    // count from zero: start-row 2 gives row 2, and the 3 and the o stand in columns 4 and 8.
    EXPECT_EQ(RunCommand(game(), "field"),
              R"({"ok":true,"state":"ready","level":7,"mode":"event","balls":4,"launch":[540,1466],"cells":[)"
              R"({"row":2,"column":4,"kind":"Square","count":3},{"row":2,"column":8,"kind":"PlusBall","count":0}]})");
    Ask("press 100 1400");
    Ask("release");
    EXPECT_EQ(State(), "busy");

    Ask("tap hud.pause");
    const Answer played = Ask("autoplay");
    EXPECT_EQ(played["result"], "won");
    EXPECT_EQ(State(), "won");
    EXPECT_EQ(Ask("profile")["profile"]["LevelReached"], 6);
}

TEST_F(DriverCommands, StartDismissesTheMenusWindowsAndRefusesWhatNoButtonCould) {
    OpenMenu();
    // Level 131 is one past the last regular level, as 130 is accepted below. Autoplay is refused
    // because no level is up yet.
    for (const char* line : {"start regular 131", "start event 11", "start bonus 1", "autoplay"}) {
        EXPECT_EQ(Ask(line)["ok"], false) << line;
    }
    game().Click("top.settings");
    ASSERT_EQ(Ask("start regular 130")["ok"], true);
    Ask("wait 3");
    EXPECT_EQ(std::tuple(State(), Ask("field")["level"]), std::tuple("ready", 130));
    EXPECT_TRUE(game().CanTap("hud.pause"));
    // The same kind of command that worked from the menu is refused while a level is being played.
    EXPECT_EQ(Ask("start regular 1")["ok"], false);
}

}  // namespace
}  // namespace sf
