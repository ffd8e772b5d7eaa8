/*
 * Covers the loading of the main scene. On a cold start two routines run side by side:
 * ShowSplashSequence shows the images while LoadingScreen loads the scene with its activation held
 * back. The first then sets allowActivation and splashOver, which lets the second go on to the
 * bar. If the main interface already exists, the images are skipped and the scene may take over as
 * soon as it has loaded.
 */
#include "ui/splash/QvSplash.h"

#include <string_view>

#include "platform/Engine.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr std::string_view kMainScene = "MainPickup";
constexpr float kBackgroundFadeSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;
constexpr float kProgressDuringSplash = 0.1f;
constexpr int kFramesPerSecond = 60;

/// A fade without length leaves the image as it is.
Routine Fade(Handle<Image> image, float from, float to, float seconds) {
    if (seconds <= 0) co_return;
    co_await Tween(seconds, [&](float t) { image->colour.a = Lerp(from, to, t); });
}

}  // namespace

void QvSplash::OnCreate() {
    if (!Instance) Instance = *this;
    Scenes::KeepAcrossScenes(node());
}

void QvSplash::ShowAllSplashScreens() {
    const bool coldStart = !QvUIMainController::Instance;
    asyncKeeper = splashOver = !coldStart;
    if (coldStart) StartRoutine(ShowSplashSequence());
    StartRoutine(LoadingScreen());
}

Routine QvSplash::ShowSplashSequence() {
    splashCanvas->Show();
    const Handle<Image> background = backgroundColor == BackgroudnColor::White ? whiteBackground : blackBackground;
    background->node().Show();
    for (const SplashImages& splash : splashImages) co_await ShowSplashScreen(splash);

    co_await Fade(background, 1, 0, kBackgroundFadeSeconds);
    co_await Seconds(kRestSeconds);
    background->node().Hide();
    // LoadingScreen, started right after this routine, sets async; the waits above give it time to
    // do so.
    async->allowActivation = true;
    splashOver = true;
}

Routine QvSplash::ShowSplashScreen(SplashImages splash) {
    splash.image->node().Show();
    co_await Fade(splash.image, 0, 1, splash.fadeInDuration);
    co_await Seconds(splash.duration);
    co_await Fade(splash.image, 1, 0, splash.fadeOutDuration);
    splash.image->node().Hide();
}

Routine QvSplash::LoadingScreen() {
    Log("loading screen loading");
    loadingBarHolder->SetScale({0, 1});
    loadingScreen->Show();
    async = Scenes::LoadInBackground(kMainScene);
    async->allowActivation = asyncKeeper;

    float loadedBehindSplash = 0;
    while (!splashOver) {
        Log("before progress calculating");
        ShowProgress(kProgressDuringSplash);
        // Refreshed each frame while the bar stands at 10%, so what remains is the share last seen
        // before the splash ended.
        loadedBehindSplash = LoadedShare();
        co_await NextFrame();
    }
    Log("splash over. Async done at {}", loadedBehindSplash);
    Log("async is working:{}", LoadDone() ? "True" : "False");
    // The loop below does not run for a finished load, so the full bar is set here.
    if (LoadDone()) ShowProgress(1);

    while (!LoadDone()) {
        Log("bar loading");
        // The bar goes on from the share loaded earlier: with 0.4 behind the splash and 0.7 now,
        // it shows 0.4 + 0.6 * 0.7 = 0.82.
        ShowProgress(Clamp01(Lerp(loadedBehindSplash, 1, LoadedShare())));
        co_await NextFrame();
    }
}

float QvSplash::LoadedShare() const {
    // An absent load counts as finished, as in LoadDone, and one whose progress has got to
    // kWaiting reads as 1.
    return async ? Clamp01(async->progress / SceneLoad::kWaiting) : 1;
}

bool QvSplash::LoadDone() const {
    return !async || async->isDone;
}

void QvSplash::ShowProgress(float share) {
    loadingBarHolder->SetScale({share, 1});
    loadingText->text = fmt::format("LOADING {:g}%", share * 100);
}

void QvFrameRate::OnCreate() {
    Application::SetTargetFrameRate(kFramesPerSecond);
}

}  // namespace sf
