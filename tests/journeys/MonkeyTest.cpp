#include "drive/monkey/Monkey.h"

#include <filesystem>

#include <functional>
#include <set>

#include "platform/storage/Files.h"
#include "profile/forms/ProfileForms.h"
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

/// A sample save, changed to hold the states that some controls need.
struct Start {
    const char* name;
    const char* save;
    std::function<void(Profile&)> change;
    /// The cloud holds this copy of the profile, and the player logs in at once.
    std::function<void(Profile&)> cloudCopy;
};

// Well on in the game: the colour booster and the keys for gifts, stars for the stickers, a full piggy bank and
// challenge points one short of their first reward.
void Seasoned(Profile& player) {
    player.LevelReached = 119;
    player.Hearts = 60000;
    player.Stars = 4000;
    player.Keys = 3;
    player.BoosetersAmt->ColorBooster = 6;
    player.PiggyBank = PiggyBankInfo{.IsActive = true, .CurrentAmount = 1000, .currentRound = 1};
    player.Points100Balls = 49;
    player.PointsHideNSeek = 12;
    player.PointsSnake = 22;
    player.PointsGolf = 9;
    player.PointsArcanoid = 74;
}

// The next win meets the piggy bank; every gift of this stretch is free.
void NearTheFirstPiggyBank(Profile& player) {
    player.LevelReached = 15;
    player.PiggyBank = PiggyBankInfo{};
}

void AtTheFreeGift(Profile& player) {
    player.LevelReached = 43;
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
    {"gift", "veteran", AtTheFreeGift},
    {"cloud", "older", {}, RicherInTheCloud},
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// Still out of its reach from these starts: each wants a state of its own, or a longer search.
const std::set<std::string> kNotYetReached = {
    "color.green",
    "duelend.home",
    "luckyoffer.close",
    "luckyoffer.ok",
    "piggy.ok",
    "reward.close",
    "save.local",
    "stickers.comet",
    "stickers.cookie",
    "stickers.cupcake",
    "stickers.doughnut",
    "stickers.galaxy",
    "stickers.ice_cream",
    "stickers.lollipop",
    "stickers.milkshake",
    "stickers.pizza",
    "stickers.ringed_planet",
    "stickers.rover",
    "stickers.saucer",
    "stickers.spacewalker",
    "stickers.telescope",
    "stickers.toffee",
};

// CI prints the report that this leaves beside the tests.
TEST_F(MonkeyRun, ReachesEveryControlFromTheSampleSavesAndTheirStates) {
    if (kSanitized) GTEST_SKIP() << "the optimised build plays it; the saves' own runs go on here";
    constexpr double kSecondsFromEachStart = 30 * 60;
    Coverage covered;
    for (const Start& start : kStarts) {
        for (const std::uint64_t seed : {7, 8}) {
            std::filesystem::remove_all(DataDir());
            StartFrom(start.save);
            Profile player = ProfileFromStream(files::Read(DataDir() + "/user_data").value());
            if (start.change) start.change(player);
            files::Replace(DataDir() + "/user_data", ProfileToStream(player));
            options.seed = seed;
            Monkey monkey(options);
            if (start.cloudCopy) {
                start.cloudCopy(player);
                monkey.OfferCloudCopy(player);
            }
            monkey.Run(kSecondsFromEachStart);
            covered.Join(monkey.Covered());
        }
    }
    files::Replace("monkey-coverage.txt", covered.Report() + "\n");
    std::set<std::string> missed = covered.Missed();
    std::erase_if(missed, [](const std::string& control) { return kNotYetReached.contains(control); });
    EXPECT_THAT(missed, testing::IsEmpty()) << covered.Report();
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
