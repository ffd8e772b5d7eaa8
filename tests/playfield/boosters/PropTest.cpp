/*
 * Checks the props that replace bricks or change the ball, whether bought, drawn at random, owed
 * or brought by a timed offer. Most tests start the same wall of nine equal bricks and count how
 * many no longer read 90. BeginLevel leaves the props window open for Buy, while StartLevel goes
 * on to the field. Offers and owed props are given before a level and take effect when it starts.
 */
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvMonsterBrick.h"
#include "bricks/special/Qv_Black_hole.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvScore.h"
#include "playfield/boosters/BoosterFixture.h"
#include "playfield/items/QvLaser.h"
#include "playfield/props/QvLevelSetter.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

// Nine bricks of 90 fill row 1, leaving no free cell in that row.
constexpr const char* kWall = "balls 2\nstart-row 1\nfield\n90 90 90 90 90 90 90 90 90";

class PropTest : public BoosterFixture {
protected:
    static QvLevelSetter& setter() { return *QvLevelSetter::Instance; }
    // A cell that no longer reads 90 counts as a prop: three props leave six nineties, and 9 - 6 =
    // 3. A brick hit by a ball would count too, so call this before a shot.
    static int PropsInTheWall() { return 9 - static_cast<int>(std::ranges::count(RowCounts(1), 90)); }
    void Buy(const std::string& prop) {
        game().Click("props." + prop);
        game().Click("props.buy");
    }
};

TEST_F(PropTest, BoughtObjectsReplaceBricksWithoutScoreAndOnlyOnce) {
    // Pays for exactly two props at 100 each.
    store().SetCoins(200);
    BeginLevel(kWall);
    Buy("bomb");
    Buy("laser");
    game().Click("props.close");
    FinishTurn();
    EXPECT_EQ(store().Coins(), 0);
    ASSERT_EQ(grid().Objects<QvLaser>().size(), 1u);
    const Handle<QvBombBrick> bomb = grid().Objects<QvBombBrick>().at(0);
    // gridX is the row here, and 1 is the row of the wall.
    EXPECT_TRUE(bomb->gridX == 1 && bomb->hitAmount >= 10 && bomb->hitAmount <= 19);
    // The bomb counts as a brick and the laser does not: 9 - 1 = 8.
    EXPECT_EQ(shooter().bricksAmount, 8);
    EXPECT_EQ(QvScore::Instance->points, 0);

    StartLevel(kWall);
    EXPECT_EQ(PropsInTheWall(), 0);
}

TEST_F(PropTest, BallPowersLastOneTurnEachAndBouncyComesFirst) {
    using Names = std::vector<std::string>;
    // Each pair holds what is bought and the ball expected in each following turn. The last case
    // buys strong first, yet bouncy is played first, so the order of purchase does not decide.
    const std::pair<Names, Names> cases[] = {{{"strong"}, {"strongBall", "ball"}},
                                             {{"bouncy"}, {"bouncyBall", "ball"}},
                                             {{"strong", "bouncy"}, {"bouncyBall", "strongBall", "ball"}}};
    for (const auto& [bought, turns] : cases) {
        store().SetCoins(200);
        BeginLevel(kWall);
        for (const std::string& prop : bought) Buy(prop);
        FinishTurn();
        for (const std::string& name : turns) {
            EXPECT_EQ(shooter().ballsDepositeHolder->Child(0).name, name);
            PlayTurn(10);
        }
    }
}

TEST_F(PropTest, APropNeedsAFreeCellOrANumberedBrick) {
    // No cell is free and no brick carries a plain number, so the monster finds no place.
    StartLevel("balls 1\nfield\nF5 F5 F5 F5 F5 F5 F5 F5 o");
    grid().PlaceSelectedProp(Kind::Monster);
    EXPECT_TRUE(grid().Objects<QvMonsterBrick>().empty());

    StartLevel(kWall);
    grid().PlaceSelectedProp(Kind::Gas);
    EXPECT_EQ(PropsInTheWall(), 0);
    // Twelve calls meet nine bricks; the three left over must add nothing.
    for (int i = 0; i < 12; ++i) grid().PlaceSelectedProp(Kind::Monster);
    game().Wait(2);
    ASSERT_EQ(grid().Objects<QvMonsterBrick>().size(), 9u);
    for (const auto monster : grid().Objects<QvMonsterBrick>()) {
        // gridY is the column: a monster in column 4 faces right, one in column 5 does not.
        EXPECT_EQ(monster->isTurnedRight, monster->gridY < 5);
        EXPECT_EQ(monster->gridX, 1);
    }
}

TEST_F(PropTest, APropInTheLastBricksPlaceEndsNoTurn) {
    StartLevel("balls 1\nfield\no o o o 5 o o o o");
    grid().PlaceSelectedProp(Kind::BlackHoleAlienInvasion);
    EXPECT_TRUE(shooter().ReadyForShot());
    // The prop took the place of the only numbered brick, and the count must not fall to 0, which
    // would look like a cleared field.
    EXPECT_EQ(shooter().bricksAmount, 1);

    // A running offer places its prop while the level starts: the first turn is still to come.
    QvLevelSetter::AddRandomPropHours(1, 1);
    StartLevel("balls 1\nfeed\n7 . . . . . . . .\nfield\no o o o 5 o o o o");
    // The feed row may not be used up while the level starts; the first turn played raises the
    // counter to 1.
    EXPECT_EQ(grid().addCounter, 0);
    EXPECT_EQ(PlayTurn(0), FieldState::Ready);
    EXPECT_EQ(grid().addCounter, 1);
}

TEST_F(PropTest, ARandomPropIsRevealedAndPlacedThriceOrOnceIfItIsAPortal) {
    // The first entry spells out std::tuple so that the list's type can be deduced; the second is
    // converted to it.
    for (const auto& [kind, name, placed] : {std::tuple{Kind::Toxic, "Toxic", 3}, {Kind::IcePortal, "Ice portal", 1}}) {
        BeginLevel(kWall);
        game().Wait(1);
        setter().SetRandomPropWindow(kind);
        ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("prop.close"); }));
        EXPECT_TRUE(game().Shows(name));
        FinishTurn();
        EXPECT_EQ(PropsInTheWall(), placed);
    }
}

TEST_F(PropTest, HoursExtendARunningOfferAndRestartOneThatHasRunOut) {
    const auto hoursLeft = [] { return (store().RandomPropsEndDate() - DateTime::Now()).TotalHours(); };
    // The arguments are the number of props and the hours. Asking twice for the same number adds
    // up the hours, 1 + 1 = 2, but not the props.
    QvLevelSetter::AddRandomPropHours(2, 1);
    QvLevelSetter::AddRandomPropHours(2, 1);
    EXPECT_NEAR(hoursLeft(), 2, 0.001);
    StartLevel(kWall);
    EXPECT_EQ(PropsInTheWall(), 2);

    game().app().JumpClock(10 * 3600);
    // The old end passed eight hours ago. Adding to it would leave the offer expired, so the new
    // hour counts from now.
    QvLevelSetter::AddRandomPropHours(2, 1);
    EXPECT_NEAR(hoursLeft(), 1, 0.001);

    // One second more than the hour that was left.
    game().app().JumpClock(3601);
    StartLevel(kWall);
    EXPECT_EQ(PropsInTheWall(), 0);
    EXPECT_FALSE(store().RandomPropsActive());
}

TEST_F(PropTest, EachRunningOfferBringsItsOwnProps) {
    int expected = 0;
    // No time passes for the offers to run out, so they add up: 1, then 1 + 3 = 4, then 4 + 2 = 6,
    // which the nine bricks can still hold. The offer of 4 is renewed each round and must add
    // nothing to these sums.
    for (const int props : {1, 3, 2}) {
        QvLevelSetter::AddRandomPropHours(props, 1);
        QvLevelSetter::AddRandomPropHours(4, 1);
        StartLevel(kWall);
        EXPECT_EQ(PropsInTheWall(), expected += props);
    }
}

TEST_F(PropTest, OwedPropsSurviveAQuitAndArriveOnce) {
    QvLevelSetter::GiveHelpProp(Kind::BlackHoleAlienInvasion);
    QvLevelSetter::GiveHelpProp(Kind::BlackHoleAlienInvasion);
    QvLevelSetter::GiveHelpProp(Kind::Gas);
    Relaunch();
    ASSERT_TRUE(game().WaitUntil([] { return static_cast<bool>(QvGrid::Instance); }));
    // The debt is a count in Prefs under the kind's name plus "saveHelp". It is read here before a
    // level starts, because the start pays it and removes the key.
    EXPECT_EQ(Prefs::GetInt("BlackHoleAlienInvasionsaveHelp"), 2);
    StartLevel(kWall);
    EXPECT_EQ(grid().Objects<Qv_Black_hole>().size(), 2u);
    // Only the two black holes stand in the wall; the gas is delivered too, as its key is gone,
    // but replaces no brick.
    EXPECT_EQ(PropsInTheWall(), 2);
    EXPECT_FALSE(Prefs::HasKey("BlackHoleAlienInvasionsaveHelp") || Prefs::HasKey("GassaveHelp"));
}

TEST_F(PropTest, TheMiniatureShowsThisLevelAloneAndBagsOnlyBeforeItsFirstStar) {
    // Gives the miniature an earlier level, of which nothing may remain.
    StartLevel(kWall);
    for (const int stars : {0, 1}) {
        store().StarsAmounScore()[0] = stars;
        BeginLevel("balls 1\nfield\n14$ ◣7 5 = = . . . .");
        game().Wait(0.1);
        const Node& cells = *setter().brickPreviewHolder;
        EXPECT_EQ(cells.Child(0).Child(0).Get<Image>()->colour, setter().red);
        EXPECT_EQ(cells.Child(0).Child(0).Child(0).ActiveSelf(), stars == 0);
        EXPECT_EQ(cells.Child(1).Child(0).Get<Image>()->colour, setter().yellow);
        EXPECT_EQ(cells.Child(1).Child(0).Rotation(), 90);
        // "5 = =" is one brick three cells wide.
        EXPECT_EQ(cells.Child(2).Child(0).size.x, 3 * cells.Child(0).Child(0).size.x);
        // The first cell after the top row, which is empty in this level.
        EXPECT_EQ(cells.Child(QvLevelSetter::kMiniatureColumns).ChildCount(), 0);
    }
}

}  // namespace
}  // namespace sf
