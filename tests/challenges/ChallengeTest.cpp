/*
 * Carries out the steps that the challenge tests share: opening a challenge by its card, aiming
 * and shooting through the pointer, and waiting for the end panel or the menu. Enter has to come
 * before the others, since they reach the scene's own objects.
 */
#include "challenges/ChallengeTest.h"

#include "platform/animation/ParticleEffect.h"
#include "ui/SceneIndex.h"

namespace sf {

bool EndPanelCheers() {
    const Node& panel = Scenes::Root().GetInChildren<EndPanelController>()->node();
    for (const Handle<Node> part : panel.Children()) {
        // The confetti is known by its sprite, and a panel without such an effect counts as not
        // cheering.
        const Handle<ParticleEffect> effect = part->Get<ParticleEffect>();
        if (effect && effect->style.sprite == Sprite("fx/confetti")) return part->Active();
    }
    return false;
}

ChallengeTest::ChallengeTest() {
    player.Lives = kLives;
    player.Hearts = kCoins;
}

void ChallengeTest::Enter(const std::string& card) {
    game().Click("tab.challenges");
    // The same layout, whatever the menu has drawn from the stream so far.
    Random::Seed(1);
    game().Click("challenge." + card);
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("challenge.pause"); }));
    game().Step(2);
}

void ChallengeTest::Reload() {
    MinigameSettings::Instance->Restart();
    game().Step(3);
}

void ChallengeTest::Aim(float degrees) {
    ASSERT_TRUE(game().WaitUntil([] { return shooter().canShoot && shooter().canClick; }));
    game().Press(Camera::ToCanvas({0, 0}));
    // FromAngle counts from the right, so a lean of 10 becomes 80 degrees. The finger stays down
    // until Shoot or the test releases it.
    game().Move(Camera::ToCanvas(shooter().shootStart + Vec2::FromAngle(90 - degrees) * 5));
}

void ChallengeTest::Shoot(float degrees) {
    Aim(degrees);
    game().Release();
}

void ChallengeTest::AwaitEndPanel() {
    const Handle<EndPanelController> panel = Scenes::Root().GetInChildren<EndPanelController>();
    ASSERT_TRUE(game().WaitUntil([&] { return panel->buttonsReady; }, 90));
    game().Step();
}

void ChallengeTest::AwaitMenu() {
    ASSERT_TRUE(game().WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::kPlayField; }, 90));
    game().Step(3);
}

}  // namespace sf
