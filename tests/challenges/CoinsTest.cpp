#include "challenges/ChallengeTest.h"
#include "challenges/coins/CoinChallenge.h"
#include "scenes/challenges/Layouts.h"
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
};

TEST_F(CoinsTest, TheTurningBumpersNeitherSwallowNorHoldABall) {
    const std::vector<Template> layouts = ReadCoinLayouts(Data::Load("challenges/coins")["layouts"]);
    for (const Template& layout : layouts) {
        for (float aim = -70; aim <= 70 && !HasFailure(); aim += 10) {
            SCOPED_TRACE(fmt::format("{} at {} degrees", layout.name, aim));
            EnterWith(layout);
            Shoot(aim);
            Watch(60);
        }
    }
}

}  // namespace
}  // namespace sf
