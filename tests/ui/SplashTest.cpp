/*
 * Times the splash: with its images it reaches 100% within three seconds, and the main controller
 * does not exist yet at two; without them it ends after about one.
 */
#include "support/PlayerTest.h"
#include "ui/QvUIMainController.h"
#include "ui/splash/QvSplash.h"

namespace sf {
namespace {

using SplashTest = PlayerTest;

TEST_F(SplashTest, HoldsTheMainSceneBackUntilItEndsWithinThreeSeconds) {
    WriteSave();
    Launch();
    game().Wait(2);
    EXPECT_TRUE(game().Shows("LOADING 10%"));
    EXPECT_FALSE(QvUIMainController::Instance);

    EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("LOADING 100%"); }, 1));
    ReachMenu();
    EXPECT_FALSE(QvSplash::Instance->StartUI);
}

TEST_F(SplashTest, WithoutImagesItTakesASecond) {
    Launch();
    // The images go before the first wait, so none is shown for its time.
    QvSplash::Instance->splashImages.clear();
    game().Wait(0.9);
    EXPECT_FALSE(QvSplash::Instance->splashOver);
    game().Wait(0.2);
    EXPECT_TRUE(QvSplash::Instance->splashOver);
}

}  // namespace
}  // namespace sf
