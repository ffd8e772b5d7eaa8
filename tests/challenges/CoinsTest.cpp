#include "challenges/ChallengeTest.h"
#include "challenges/coins/CoinChallenge.h"
#include "challenges/flyer/QvGetCoinShowcase.h"
#include "scenes/challenges/Layouts.h"
#include "ui/QvUIMainController.h"
#include "ui/SceneIndex.h"

namespace sf {
namespace {

class CoinsTest : public ChallengeTest {
protected:
    void SetUp() override {
        player.LevelReached = 40;
        LaunchToMenu();
    }

    /// From the menu, as often as wanted: the challenge would otherwise close for a day.
    void EnterWith(const Template& layout) {
        Prefs::DeleteKey("coinLastPlayed");
        Enter("coins");
        Node& container = *Scenes::Root().GetInChildren<MGCoinsGrid>()->LevelContainer;
        container.DestroyChildren();
        Instantiate(layout, container);
        game().Step();
    }

    /// Follows the volley until the game has gone back to the menu, and checks that no ball gets into a bumper.
    void Watch(double seconds) {
        const bool over = game().WaitUntil(
            [] {
                if (Scenes::ActiveIndex() != SceneIndex::kCoins) return true;
                const Handle<Node> layout = Scenes::Root().GetInChildren<MGCoinsGrid>()->LevelContainer->Child(0);
                for (const Handle<Node> ball : shooter().ballSpawnHolder->Children()) {
                    if (ball->Get<Body>()->velocity == Vec2{}) continue;
                    for (const Handle<Node> piece : layout->Children()) {
                        const Handle<Collider> collider = piece->Get<Collider>();
                        EXPECT_FALSE(collider && !collider->isTrigger && collider->Contains(ball->WorldPosition()))
                            << "a ball got into a " << piece->name;
                    }
                }
                return HasFailure();
            },
            seconds);
        EXPECT_TRUE(over) << "the volley never ended";
        AwaitMenu();
    }

    /// Plays one volley of this layout through to the menu, and gives the coins it won.
    int Win(const Template& layout) {
        EnterWith(layout);
        Shoot(0);
        int score = 0;
        game().WaitUntil([&] {
            if (Scenes::ActiveIndex() != SceneIndex::kCoins) return true;
            score = challenge().Score();
            return false;
        });
        AwaitMenu();
        return score;
    }
};

// The menu blocks every control while the showcase runs, so no play reaches a second win before it pays; the owed
// coins must add up all the same when the showcase is put away before its first coin lands.
TEST_F(CoinsTest, ASecondWinBeforeTheShowcasePaysAddsToTheCoinsOwed) {
    const Template layout = ReadCoinLayouts(Data::Load("challenges/coins")["layouts"]).front();
    const int before = store().Coins();
    const int first = Win(layout);
    ASSERT_TRUE(QvGetCoinShowcase::Instance->coinShowcaseRunning);
    QvGetCoinShowcase::Instance->node().SetActive(false);
    game().Step();
    ASSERT_EQ(store().Coins(), before);

    const int second = Win(layout);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(QvGetCoinShowcase::StoredPending(), first + second);
    game().Wait(5);
    EXPECT_EQ(store().Coins(), before + first + second);
    EXPECT_EQ(QvUIMainController::Instance->newCoinsToGive, 0);
}

}  // namespace
}  // namespace sf
