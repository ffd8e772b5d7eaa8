#include "drive/monkey/Monkey.h"

#include <filesystem>

#include "platform/storage/Files.h"
#include "support/GameTest.h"

namespace sf {
namespace {

class MonkeyRun : public GameTest {
protected:
    void StartFrom(std::string_view save) {
        const std::string bytes = files::Read(TestFile(fmt::format("profile/saves/{}.bin", save))).value();
        std::filesystem::create_directories(DataDir());
        files::Replace(DataDir() + "/user_data", bytes);
    }

    /// Every file in the data folder, by name.
    std::map<std::string, std::string> StoredFiles() const {
        std::map<std::string, std::string> stored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir())) {
            if (entry.is_regular_file()) stored[entry.path()] = files::Read(entry.path()).value();
        }
        return stored;
    }
};

class MonkeyFrom : public MonkeyRun, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyFrom, BreaksNothingInAQuarterOfAnHour) {
    StartFrom(GetParam());
    options.seed = GetParam().size();
    Monkey monkey(options);
    monkey.Run(15 * 60);
    EXPECT_GT(monkey.Covered().Taps().size(), 20u) << "it has hardly been anywhere";
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyFrom, testing::Values("new", "veteran", "older"),
                         [](const auto& save) { return save.param; });

TEST_F(MonkeyRun, TheSameSeedAndInputGiveTheSameGameToTheLastByteStored) {
    const auto play = [this](std::uint64_t seed) {
        std::filesystem::remove_all(DataDir());
        StartFrom("veteran");
        options.seed = seed;
        auto monkey = std::make_unique<Monkey>(options);
        monkey->Run(10 * 60);
        const std::pair course(monkey->Played(), monkey->Covered().Taps());
        monkey.reset();
        return std::pair(course, StoredFiles());
    };
    const auto first = play(1);
    EXPECT_TRUE(play(1) == first);
    EXPECT_FALSE(play(2) == first);
}

}  // namespace
}  // namespace sf
