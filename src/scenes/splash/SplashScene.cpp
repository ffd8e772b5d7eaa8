/*
 * Builds the first scene: a frame rate component and a QvSplash with its own canvas, which holds a
 * loading screen and the splash images. Both start hidden, and QvSplash receives handles to them
 * so that it can decide what is shown and when. Loading progress travels as the scale of an empty
 * node, which FillFromScale turns into the fill of the bar.
 */
#include "scenes/splash/SplashScene.h"

#include "scenes/kit/Kit.h"
#include "ui/splash/QvSplash.h"

namespace sf {
namespace {

// Used for the logo on both the splash and the loading screen, so that it does not jump when one
// follows the other.
constexpr Vec2 kLogoAt{0, 200};
constexpr Vec2 kBarSize{720, 48};

/// Shows its node's horizontal scale as a bar's fill; scaling the bar itself would squash its round ends.
class FillFromScale : public Component {
public:
    Handle<Image> fill;

    // A horizontal scale of 0.4 fills 0.4 of the bar. The image must be set before the first call,
    // as it is not checked here.
    void OnAnimate() override { fill->fillAmount = node().Scale().x; }
};

void BuildLoadingScreen(Node& canvas, QvSplash& splash) {
    Node& screen = kit::AddBlocker(canvas);
    screen.Hide();
    kit::AddSky(screen);
    kit::AddRays(screen, kLogoAt, 1300, kit::Light(Colour::Purple).WithAlpha(0.6f));
    kit::Sway(kit::AddIcon(screen, "icons/planet", {-340, 690}, 220).node());
    kit::Bob(kit::AddImage(screen, "flyer/saucer", {330, -260}).node(), 14).SetRotation(-12);
    kit::AddImage(screen, "ui/logo", kLogoAt);

    Node& progress = screen.AddChild("progress");
    // The bar is a child of the screen and not of the progress node, so the changing scale never
    // reaches it.
    progress.Add<FillFromScale>().fill = kit::AddProgressBar(screen, {0, -560}, kBarSize).fill;
    splash.loadingScreen = screen;
    splash.loadingBarHolder = progress;
    splash.loadingText = kit::AddLabel(screen, "", {.at = {0, -640}});
}

// Returns the image it was given, so that it can be hidden and stored in one expression.
Image& Hidden(Image& image) {
    image.node().Hide();
    return image;
}

void BuildSplashImages(Node& canvas, QvSplash& splash) {
    Node& images = canvas.AddChild("splash");
    splash.splashCanvas = images;
    splash.blackBackground = Hidden(kit::AddBackdrop(images, Rgba::Hex(0x08061A)));
    splash.whiteBackground = Hidden(kit::AddBackdrop(images, kit::kWhite));
    // A list with one entry; a further splash image would be another entry with its own times.
    splash.splashImages = {{.image = Hidden(kit::AddImage(images, "ui/logo", kLogoAt)),
                            .duration = 0.8f,
                            .fadeInDuration = 0.4f,
                            .fadeOutDuration = 0.25f}};
}

}  // namespace

void BuildSplashScene(Node& root) {
    root.AddChild("FrameRate").Add<QvFrameRate>();

    auto& splash = root.AddChild("Splash").Add<QvSplash>();
    Node& canvas = splash.node().AddCanvas("StartUI", CanvasOrder::kSplash);
    splash.StartUI = canvas;
    BuildLoadingScreen(canvas, splash);
    BuildSplashImages(canvas, splash);
}

}  // namespace sf
