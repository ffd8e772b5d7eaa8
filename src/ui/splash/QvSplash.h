#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Image;
class Label;
struct SceneLoad;

/// Shows the splash images on a cold start while the main scene loads behind them, and then the loading bar.
class QvSplash : public Component {
public:
    static inline Handle<QvSplash> Instance;

    enum class BackgroudnColor { Black, White };

    /// Times are in seconds; `duration` is the hold between the fades.
    struct SplashImages {
        Handle<Image> image;
        float duration = 0;
        float fadeInDuration = 0;
        float fadeOutDuration = 0;
    };

    /// All that this shows; the main interface destroys it once the menu is up.
    Handle<Node> StartUI;
    Handle<Node> splashCanvas;
    std::vector<SplashImages> splashImages;
    Handle<Image> blackBackground, whiteBackground;
    BackgroudnColor backgroundColor = BackgroudnColor::Black;
    Handle<Node> loadingScreen;
    /// Its horizontal scale is the progress.
    Handle<Node> loadingBarHolder;
    Handle<Label> loadingText;

    Handle<SceneLoad> async;
    /// Whether the main scene may take over as soon as it has loaded.
    bool asyncKeeper = false;
    bool splashOver = false;

    void ShowAllSplashScreens();
    Routine ShowSplashSequence();
    Routine ShowSplashScreen(SplashImages splash);
    Routine LoadingScreen();
    void AfterSplash() { StartRoutine(LoadingScreen()); }
    void PlayIntro() {}

    void OnCreate() override;
    void OnStart() override { ShowAllSplashScreens(); }

private:
    float LoadedShare() const;
    bool LoadDone() const;
    void ShowProgress(float share);
};

/// Some animations count frames, so the game asks for 60 a second.
class QvFrameRate : public Component {
public:
    void OnCreate() override;
};

class QvScriptController : public Component {};

}  // namespace sf
