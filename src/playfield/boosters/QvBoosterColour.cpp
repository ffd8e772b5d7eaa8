// The colour booster: a panel offers the colours on the field, and every brick of the chosen one breaks.

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "playfield/boosters/QvBooster.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

// Indexed like kColourNames, so the two orders must match: index 0 is "purple" there and
// "use_violet2" here.
constexpr std::array<std::string_view, QvBooster::kColourCount> kUseClips{"use_violet2", "use_green2", "use_red2",
                                                                          "use_yellow2", "use_blue2"};
constexpr float kPanelSeconds = 0.3f;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kSplashSeconds = 0.8f;
constexpr float kRestSeconds = 0.1f;
constexpr float kTrembleSeconds = 1.5f;

BrickList BricksOfColour(int colour) {
    BrickList bricks = cells::AloneIn<QvBrick>(cells::All());
    std::erase_if(bricks, [colour](Handle<QvBrick> brick) {
        return brick->isGlass || brick->isDone || brick->colorBrickIndex != colour;
    });
    return bricks;
}

}  // namespace

void QvBooster::PopUpColorBooster() {
    // With no brick to break, the panel stays shut and nothing is spent.
    if (!Press(BoosterKind::Colour) || CheckBricks() == 0) return;
    BeginSequence();
    backg->Show();
    for (int colour = 0; colour < kColourCount; ++colour) {
        colorBoosterButtons[colour]->SetActive(!BricksOfColour(colour).empty());
    }
    choosingColour_ = true;
    // The handle is kept so that CloseColourPanel can wait for the opening to end.
    colourPanelOpening_ = StartRoutine(OpenColourPanel());
}

Routine QvBooster::OpenColourPanel() {
    co_await Tween(kPanelSeconds, [this](float t) { colorBoosterParent->SetScale(t); });
    // A colour picked, or Back pressed, during the 0.3 seconds of opening clears the flag. Without
    // this test the idle clip would then replace the "use" clip that ColorBooster has started.
    if (choosingColour_) colorBooster->Play("idle_1");
}

Routine QvBooster::CloseColourPanel() {
    // Opening and closing both set the panel's scale, so they must not overlap.
    co_await colourPanelOpening_;
    co_await Tween(kPanelSeconds, [this](float t) { colorBoosterParent->SetScale(1 - t); });
    HideColourPanel();
}

Routine QvBooster::LeaveColourPanel() {
    co_await CloseColourPanel();
    EndSequence();
}

void QvBooster::HideColourPanel() {
    choosingColour_ = false;
    colorBooster->Stop();
    colorBoosterParent->SetScale(0);
    backg->Hide();
    for (const Handle<Node> button : colorBoosterButtons) button->Hide();
}

void QvBooster::ColorBooster(std::string_view colour) {
    // "red" gives 2, while a name that is not in the list gives 5, which equals kColourCount and
    // is turned away below.
    const auto index = std::ranges::find(kColourNames, colour) - kColourNames.begin();
    if (index == kColourCount || !choosingColour_) return;
    // From here a second pick is ignored, and Back can no longer cancel a booster that is about to
    // be spent.
    choosingColour_ = false;
    colorBooster->Play(kUseClips[index]);
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::splash);
    StartRoutine(DestroyColour(static_cast<int>(index)));
}

Routine QvBooster::DestroyColour(int colour) {
    co_await Seconds(kWindUpSeconds);
    colorBoosterParticle->Play();
    for (const Handle<QvBrick> brick : BricksOfColour(colour)) brick->ShakeSlightBooster(kTrembleSeconds);

    co_await Seconds(kSplashSeconds);
    colorBooster->Stop();
    // The booster is paid for before the bricks break, so leaving the level during the waits below
    // does not give it back.
    Spend(BoosterKind::Colour);

    co_await Seconds(kRestSeconds);
    co_await CloseColourPanel();
    // The bricks are gathered afresh instead of reusing the list that trembled, because the waits
    // in between leave time for the field to change.
    for (const Handle<QvBrick> brick : BricksOfColour(colour)) brick->ObjectDestroy();

    co_await EndOfFrame();
    co_await EndOfFrame();
    Log("<color=cyan> CheckBricks </color>{}", CheckBricks());
    colorEnabled->SetActive(CheckBricks() == 0);
    // Asked while the field is still held, so that no aim can slip in before the turn ends.
    co_await CheckForMoveDown();
    EndSequence();
}

}  // namespace sf
