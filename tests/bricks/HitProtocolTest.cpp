/*
 * Runs one set of checks over nine kinds of special brick, with the differences between them held
 * in a table. Each check puts a fresh brick at row 4, column 4, hits it once and compares the
 * count left for six starting counts. A second test follows a single brick through plain, ice and
 * plain hits to its death, and makes sure that the death is booked once.
 */
#include "bricks/BrickTest.h"
#include "bricks/QvHitCatcher.h"
#include "bricks/special/SpecialBrick.h"
#include "playfield/items/QvFireIceBall.h"
#include "progression/quests/Quests.h"
#include "ui/sound/QvSettingsInfo.h"

namespace sf {

namespace {

using enum BallMode;

constexpr int kCounts[] = {1, 2, 3, 4, 7, 10};

/// What is left of each of `kCounts`; 0 is death.
using Left = std::array<int, std::size(kCounts)>;

struct Kind {
    const char* name;
    const char* cell;
    Left afterStrongBall;
    Left afterHalving;
    // Plays of the brick hit sound for a single plain ball, which differ between kinds.
    int popsOnPlainBall;
};

// Three less, but not below 0: 4 leaves 1 and 3 is dead.
constexpr Left kLosesThree{0, 0, 0, 1, 4, 7};
// Half rounded down, but at least 1: 7 leaves 3 and 1 stays 1.
constexpr Left kHalf{1, 1, 1, 2, 3, 5};
// Half rounded down plus one: 7 leaves 4 and 10 leaves 6.
constexpr Left kHalfAndOne{1, 2, 2, 3, 4, 6};

const Kind kKinds[] = {
    {"Bomb", "B#", kLosesThree, kHalf, 1},           {"Jumper", "J", {0, 0, 1, 2, 5, 8}, kHalf, 1},
    {"Bricklop", "L<", kLosesThree, kHalfAndOne, 2}, {"Monster", "M>", kLosesThree, kHalf, 1},
    {"Firework", "F", kLosesThree, kHalf, 1},        {"BlackHole", "H", kLosesThree, kHalf, 1},
    {"Toxic", "T", kLosesThree, kHalf, 1},           {"Alien", "A", kLosesThree, kHalf, 2},
    {"Gas", "G", kLosesThree, kHalfAndOne, 2},
};

class HitProtocolTest : public BrickTest, public testing::WithParamInterface<Kind> {
protected:
    // The far gas brick keeps the level going, and no kind's effect reaches it.
    void SetUp() override { Lay({"G99"}); }

    SpecialBrick& PlaceKind(int count) {
        return *Place(GetParam().cell + std::to_string(count), 4, 4).Get<SpecialBrick>();
    }

    void ExpectLeft(const Left& expected, const std::function<void(SpecialBrick&)>& hit) {
        Left left{};
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Handle<SpecialBrick> brick = PlaceKind(kCounts[i]);
            hit(*brick);
            // Read before the clean-up below, which would bring any survivor to 0.
            left[i] = CountAt(4, 4);
            EXPECT_EQ(shooter().bricksAmount, LiveBricks());
            // Kills whatever the hit has left. The next count uses the same cell, so the old brick
            // must be gone first, and a dying one may take a while over its effect.
            brick->thisCatcher->SetToOneAndHit();
            ASSERT_TRUE(game().WaitUntil([&] { return !brick; }, 3));
        }
        EXPECT_EQ(left, expected);
    }

    void ExpectLeft(const Left& expected, BallMode ball) {
        SCOPED_TRACE(static_cast<int>(ball));
        ExpectLeft(expected, [&](SpecialBrick&) { Touch(4, 4, ball); });
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, HitProtocolTest, testing::ValuesIn(kKinds), [](auto info) { return info.param.name; });

TEST_P(HitProtocolTest, EveryBallAtEveryCount) {
    ExpectLeft({0, 1, 2, 3, 6, 9}, Plain);
    // To a brick a bouncy ball is a plain one.
    ExpectLeft({0, 1, 2, 3, 6, 9}, [&](SpecialBrick&) {
        Touch(4, 4, [](QvFireIceBall& ball) { ball.TurnToPowerBall(QvFireIceBall::kBouncy); });
    });
    ExpectLeft(GetParam().afterStrongBall, Strong);
    ExpectLeft({0, 0, 0, 0, 0, 0}, Fire);
    ExpectLeft({0, 1, 1, 1, 1, 1}, Ice);
    ExpectLeft(GetParam().afterHalving, [](SpecialBrick& brick) { brick.thisCatcher->SplitValueAndHit(); });
}

TEST_P(HitProtocolTest, PopsFreezesAndReportsItsDeathOnce) {
    Quests::Daily& quest =
        *std::ranges::find(Quests::Instance->daily, Quests::DailyType::PropsBricksBreak, &Quests::Daily::type);
    quest.active = true;
    quest.collectedObjectivs = 0;
    const AudioClip pop = QvSettingsInfo::Instance->audioData.brickHit;
    const Handle<SpecialBrick> brick = PlaceKind(6);

    Touch(4, 4, Plain);
    EXPECT_EQ(TimesHeard(pop), GetParam().popsOnPlainBall);
    // The count goes from 5 to 1, but the label still reads 5. That is why one more plain ball is
    // enough to break the brick.
    Touch(4, 4, Ice);
    EXPECT_TRUE(brick->iceBallFx->Active());
    EXPECT_EQ(brick->textAmount->text, "5");

    Touch(4, 4, Plain);
    EXPECT_TRUE(brick->thisCatcher->clientDone);
    // A second kill while the brick is already dying must add nothing to the quest or the brick
    // count. The one brick left is the gas brick from SetUp.
    brick->thisCatcher->SetToOneAndHit();
    game().Wait(3);
    EXPECT_FALSE(brick);
    EXPECT_EQ(shooter().bricksAmount, 1);
    EXPECT_EQ(grid().animationCounters, 0);
    EXPECT_EQ(quest.collectedObjectivs, 1);
}

}  // namespace

}  // namespace sf
