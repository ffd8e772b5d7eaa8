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

constexpr int kStickersPerBook = 12;

// Stars for every sticker, and the first stickers of each book bought.
std::function<void(Profile&, DateTime)> StickersBought(int first, int second) {
    return [first, second](Profile& player, DateTime) {
        player.Stars = 4000;
        player.BooksList.clear();
        for (const int count : {first, second}) {
            std::vector<bool> bought(kStickersPerBook, false);
            std::fill_n(bought.begin(), count, true);
            player.BooksList.push_back({.BookUnlocked = true, .StickersList = bought});
        }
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
    {"stickers4", "veteran", StickersBought(4, 4)},
    {"stickers8", "veteran", StickersBought(8, 8)},
    {"stickers9", "veteran", StickersBought(9, 9)},
    {"stickers10", "veteran", StickersBought(10, 10)},
    {"stickers11", "veteran", StickersBought(11, 11)},
    // With the first book full, every visit leads to the second.
    {"sweets9", "veteran", StickersBought(kStickersPerBook, 9)},
    {"sweets11", "veteran", StickersBought(kStickersPerBook, 11)},
    {"cloud", "older", {}, RicherInTheCloud},
};
/// Each round plays every start with this many seeds of its own; rounds go on until every control has been pressed.
constexpr int kSeedsARound = 4;
constexpr int kMostRounds = 4;
constexpr int kMostWorkers = 8;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// CI prints the report that this leaves beside the tests.
TEST_F(MonkeyRun, ReachesEveryControlFromTheSampleSavesAndTheirStates) {
    if (kSanitized) GTEST_SKIP() << "the optimised build plays it; the saves' own runs go on here";
    constexpr double kSecondsFromEachStart = 30 * 60;
    constexpr int kRunsARound = std::size(kStarts) * kSeedsARound;
    const std::string folder = DataDir();
    const auto runFolder = [&](int run) { return fmt::format("{}/run{}", folder, run); };
    const auto play = [&](int run) {
        const Start& start = kStarts[run % std::size(kStarts)];
        options.services.dataDir = runFolder(run);
        options.seed = run / std::size(kStarts) + 1;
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

    Coverage covered;
    int rounds = 0;
    for (; rounds < kMostRounds && (rounds == 0 || !covered.Missed().empty()); ++rounds) {
        const int first = rounds * kRunsARound;
        RunTasksInWorkers(kRunsARound, std::min(AllCores(), kMostWorkers), [&](int run) { play(first + run); });
        for (int run = first; run < first + kRunsARound; ++run) {
            const std::string story = files::Read(runFolder(run) + "/story").value_or("it never ended");
            EXPECT_THAT(story, testing::IsEmpty()) << "run " << run;
            if (const auto written = files::Read(runFolder(run) + "/coverage")) covered.Join(Coverage::Read(*written));
        }
    }
    const std::string report = fmt::format("In {} runs of random play: {}", rounds * kRunsARound, covered.Report());
    files::Replace("monkey-coverage.txt", report + "\n");
    EXPECT_THAT(covered.Missed(), testing::IsEmpty()) << report;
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
