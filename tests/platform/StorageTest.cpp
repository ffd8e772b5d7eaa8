/*
 * Checks what the game keeps on disk: whole-file replacement, the data folder, prefs, settings and
 * the event log. Tests put damaged files in place before a launch, or set a write fault, a
 * callback asked at each WriteStep that makes the step fail by returning true. They then read the
 * files back, often after a second run, to see what survived.
 */
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameTest.h"

namespace sf {
namespace {

using files::WriteStep;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr WriteStep kWriteSteps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename};

class StorageTest : public GameTest {
protected:
    // The fault is global and may refer to a local of the test that set it, so it is cleared
    // before the base class is torn down and before the next test.
    ~StorageTest() override { files::SetWriteFault({}); }

    std::string PathOf(const std::string& name) const { return DataDir() + "/" + name; }
};

TEST_F(StorageTest, AFailureAtAnyStepOfAWriteKeepsTheOldFileAndNothingElse) {
    files::Replace(PathOf("file"), "old");
    for (const WriteStep failing : kWriteSteps) {
        files::SetWriteFault([failing](WriteStep step) { return step == failing; });
        EXPECT_THROW(files::Replace(PathOf("file"), "new"), FileError);
        EXPECT_EQ(files::Read(PathOf("file")), "old");
        // Counts the directory's entries: a failed write may not leave a temporary file beside the
        // old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir()), {}), 1);
    }
}

TEST_F(StorageTest, AProcessKilledAtAnyStepOfAWriteLeavesTheOldFile) {
    files::Replace(PathOf("file"), "old");
    for (const WriteStep fatal : kWriteSteps) {
        // Runs in the child process of EXPECT_EXIT, so the fault is never set in the parent and
        // the last Replace needs no reset. What the killed writes leave behind held a longer text,
        // none of which may show up in the shorter "new".
        const auto dieWriting = [&] {
            files::SetWriteFault([fatal](WriteStep step) { return step == fatal && raise(SIGKILL); });
            files::Replace(PathOf("file"), "a much longer text");
        };
        EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(files::Read(PathOf("file")), "old");
    }
    files::Replace(PathOf("file"), "new");
    EXPECT_EQ(files::Read(PathOf("file")), "new");
}

TEST_F(StorageTest, TheDataFolderServesOneCopyAndOnlyItsOwnFiles) {
    {
        const DataFolder folder(PathOf("a/b"));
        EXPECT_THROW(DataFolder{folder.Path()}, DataFolder::InUse);
        for (const char* name : {"", "..", "../x", "/etc/x", "x/y"}) EXPECT_THROW(folder.PathOf(name), FileError);
    }
    // The first folder went out of scope with the block, which gave up its hold on the path.
    EXPECT_NO_THROW(DataFolder{PathOf("a/b")});
    files::Replace(PathOf("file"), "");
    EXPECT_THAT([&] { DataFolder{PathOf("file")}; }, ThrowsMessage<FileError>(HasSubstr("cannot use the data folder")));
}

TEST_F(StorageTest, PrefsKeepTheirKindsAcrossRuns) {
    LaunchScene();
    Prefs::SetInt("int", -7);
    // A whole number is the hard case for a float, since it may look like an integer in the file.
    Prefs::SetFloat("whole", 3);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetString("text", "Жук \"1\"\n");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Quit();
    EXPECT_FALSE(Prefs::HasKey("int"));

    LaunchScene();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("whole"), 3);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetString("text"), "Жук \"1\"\n");
    // A value of another kind counts as absent, so the default of 5 comes back.
    EXPECT_EQ(Prefs::GetInt("text", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(StorageTest, PrefsAreWrittenOnceASecondAndOnPause) {
    LaunchScene();
    int writes = 0;
    // Counts finished writes by their rename. The comma expression ends in false, so no write is
    // made to fail.
    files::SetWriteFault([&](WriteStep step) { return writes += step == WriteStep::Rename, false; });
    for (int frame = 0; frame < 150; ++frame) {
        Prefs::SetInt("frame", frame);
        game().Step();
    }
    // 150 frames are 2.5 s, with a change in each, and that makes three writes. Going to the
    // background saves the pending 149 as the fourth, and with nothing changed since, the next
    // three seconds add none.
    EXPECT_EQ(writes, 3);
    game().app().SetForeground(false);
    EXPECT_THAT(*files::Read(PathOf("prefs.json")), HasSubstr("149"));
    game().Wait(3);
    EXPECT_EQ(writes, 4);
}

TEST_F(StorageTest, DamagedPrefsAreSetAsideWithoutOverwritingEarlierOnes) {
    // The first text cannot be parsed, while the second is valid JSON but not an object. Quit()
    // writes good prefs each time, so the second round starts from a file that is damaged anew.
    for (const char* damage : {"{\"first", "[2]"}) {
        files::Replace(PathOf("prefs.json"), damage);
        LaunchScene();
        Prefs::SetInt("works", 1);
        Quit();
    }
    EXPECT_EQ(files::Read(PathOf("prefs.json.damaged")), "{\"first");
    EXPECT_EQ(files::Read(PathOf("prefs.json.damaged-2")), "[2]");
}

TEST_F(StorageTest, SettingsOverrideTheAddressesAndAMistakeIsNamed) {
    files::Replace(PathOf("settings.json"), R"({"webHost": "https://games.example.org"})");
    LaunchScene();
    EXPECT_EQ(Services::Get().Config().ContactPage(), "https://games.example.org/contact//");
    // Names are case-sensitive, so "webhost" is refused as unknown and not ignored.
    for (const auto& [text, said] : {std::pair{R"({"webhost": ""})", "no setting \"webhost\""},
                                     {"{\"webHost\": \"\xFF\"}", "settings.json is not UTF-8 text"},
                                     {"[]", "settings.json is not a JSON object"}}) {
        files::Replace(PathOf("settings.json"), text);
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(said)));
    }
}

TEST_F(StorageTest, TheEventFileStaysBoundedAndKeepsItsNewestWholeLines) {
    LaunchScene();
    const std::string padding(1000, 'x');
    for (int number = 0; number < 600; ++number) {
        Services::Get().LevelEvents().Send(padding, fmt::format(R"({{"level_number": {}}})", number));
        game().Step();
        ASSERT_LE(std::filesystem::file_size(PathOf("level_events.jsonl")), EventLog::kLargestFile);
    }
    std::istringstream lines(*files::Read(PathOf("level_events.jsonl")));
    nlohmann::json last;
    // A line cut in half when the file is trimmed would make parse throw here.
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    EXPECT_EQ(last["parameters"]["level_number"], 599);
}

}  // namespace
}  // namespace sf
