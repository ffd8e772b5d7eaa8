#include "drive/monkey/Monkey.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "levels/Workers.h"
#include "platform/storage/Files.h"
#include "profile/forms/ProfileForms.h"
#include "support/GameTest.h"

namespace sf {
namespace {

class MonkeyRun : public GameTest {
protected:
    /// Puts a sample save into the data folder.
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

/// A sample save, changed to hold the states that some controls need.
struct Start {
    const char* name;
    const char* save;
    std::function<void(Profile&, DateTime now)> change;
    /// The cloud holds this copy of the profile, and the player logs in at once.
    std::function<void(Profile&)> cloudCopy;
};

// Well on in the game: the colour booster, a key for the first gift and coins for the next, stars for the stickers, a
// full piggy bank and challenge points one short of their first reward.
void Seasoned(Profile& player, DateTime) {
    player.LevelReached = 119;
    player.Hearts = 60000;
    player.Stars = 4000;
    player.Keys = 1;
    player.BoosetersAmt->ColorBooster = 6;
    player.PiggyBank = PiggyBankInfo{.IsActive = true, .CurrentAmount = 1000, .currentRound = 1};
    player.Points100Balls = 49;
    player.PointsHideNSeek = 12;
    player.PointsSnake = 22;
    player.PointsGolf = 9;
    player.PointsArcanoid = 74;
}

// Any win, even of the first level, meets the piggy bank; every gift of this stretch is free.
void NearTheFirstPiggyBank(Profile& player, DateTime) {
    player.LevelReached = 16;
    player.PiggyBank = PiggyBankInfo{};
}

void AtTheFreeGift(Profile& player, DateTime) {
    player.LevelReached = 43;
}

// Lucky time comes back from its pause a minute after the start: a level won before the map is seen again offers it.
void LuckyTimeDue(Profile& player, DateTime now) {
    player.LuckyTime = LuckyTimeInfo{.IsActive = false, .EndDate = now.AddMinutes(1).ToString()};
    player.BoosetersAmt->ColorBooster = 6;
}

// Stars for every sticker, and the first stickers of both books bought.
std::function<void(Profile&, DateTime)> StickersBought(int count) {
    return [count](Profile& player, DateTime) {
        constexpr int kBooks = 2;
        constexpr int kStickersPerBook = 12;
        player.Stars = 4000;
        player.BooksList.assign(kBooks, {.BookUnlocked = true, .StickersList = std::vector(kStickersPerBook, false)});
        for (Books& book : player.BooksList) std::fill_n(book.StickersList.begin(), count, true);
    };
}

void RicherInTheCloud(Profile& player) {
    player.Hearts += 5000;
}

const Start kStarts[] = {
    {"new", "new"},
    {"veteran", "veteran"},
    {"older", "older"},
    {"seasoned", "veteran", Seasoned},
    {"piggy", "veteran", NearTheFirstPiggyBank},
    {"piggyolder", "older", NearTheFirstPiggyBank},
    {"gift", "veteran", AtTheFreeGift},
    {"lucky", "veteran", LuckyTimeDue},
    {"stickers4", "veteran", StickersBought(4)},
    {"stickers8", "veteran", StickersBought(8)},
    {"stickers10", "veteran", StickersBought(10)},
    {"cloud", "older", {}, RicherInTheCloud},
};
constexpr std::uint64_t kSeeds[] = {7, 8, 9, 10};
constexpr int kMostWorkers = 6;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// CI prints the report that this leaves beside the tests.
TEST_F(MonkeyRun, ReachesEveryControlFromTheSampleSavesAndTheirStates) {
    if (kSanitized) GTEST_SKIP() << "the optimised build plays it; the saves' own runs go on here";
    constexpr double kSecondsFromEachStart = 30 * 60;
    constexpr int kRuns = std::size(kStarts) * std::size(kSeeds);
    const std::string folder = DataDir();
    const auto runFolder = [&](int run) { return fmt::format("{}/run{}", folder, run); };
    const auto play = [&](int run) {
        const Start& start = kStarts[run / std::size(kSeeds)];
        options.services.dataDir = runFolder(run);
        options.seed = kSeeds[run % std::size(kSeeds)];
        StartFrom(start.save);
        Profile player = ProfileFromStream(files::Read(DataDir() + "/user_data").value());
        if (start.change) start.change(player, *options.now);
        files::Replace(DataDir() + "/user_data", ProfileToStream(player));
        std::string story;
        try {
            Monkey monkey(options);
            if (start.cloudCopy) {
                start.cloudCopy(player);
                monkey.OfferCloudCopy(player);
            }
            monkey.Run(kSecondsFromEachStart);
            files::Replace(DataDir() + "/coverage", monkey.Covered().Written());
        } catch (const std::exception& error) {
            story = fmt::format("From {} with seed {}: {}", start.name, options.seed, error.what());
        }
        files::Replace(DataDir() + "/story", story);
    };
    RunTasksInWorkers(kRuns, std::min(AllCores(), kMostWorkers), play);

    Coverage covered;
    for (int run = 0; run < kRuns; ++run) {
        const std::string story = files::Read(runFolder(run) + "/story").value_or("it never ended");
        EXPECT_THAT(story, testing::IsEmpty()) << "run " << run;
        if (const auto written = files::Read(runFolder(run) + "/coverage")) covered.Join(Coverage::Read(*written));
    }
    files::Replace("monkey-coverage.txt", covered.Report() + "\n");
    EXPECT_THAT(covered.Missed(), testing::IsEmpty()) << covered.Report();
}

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
