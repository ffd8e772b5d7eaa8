/*
 * Runs a numbered brick from setup to breaking. Setup picks a colour from the count and, for a
 * long brick, claims the neighbouring cells with helper objects. Ball contacts are sorted by mode
 * and end in `TakeHits`, which passes the hit to an infection overlay if there is one and
 * otherwise lowers the count. At zero, `ObjectDestroy` reports the brick, lets balls through and
 * shrinks it away. Ice and fire first set the count and then take an ordinary hit, so that order
 * matters.
 */
#include "bricks/QvBrick.h"

#include <cmath>
#include <optional>

#include "bricks/BallMode.h"
#include "bricks/BrickLayers.h"
#include "bricks/Qv_X2X3_Help_Object.h"
#include "bricks/special/Qv_Infected_Brick.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "progression/shop/QvBallChooser.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr int kBagCoins = 3;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kSlightShake = 0.2f;
constexpr float kSlightShakeSeconds = 0.3f;
constexpr float kStrongShake = 0.4f;
constexpr float kStrongShakeSeconds = 0.8f;
constexpr float kPoisonPulse = 0.5f;
// How far the number moves to the middle of a double and a triple brick.
constexpr float kDoubleNumberShift = 0.7f;
constexpr float kTripleNumberShift = 1.5f;

// Steps through the five colours, two counts to each, and starts over every ten: 17 gives 7 / 2 =
// 3, and 20 gives 0.
int ColourOf(int count) {
    return count % (2 * QvBrick::kColours) / 2;
}

// Rounds the half up, so the hit that follows cannot break the brick: 7 becomes 5 and is hit down
// to 4, while 1 becomes 2 and returns to 1.
int HalfAndOne(int count) {
    return count - count / 2 + 1;
}

}  // namespace

int QuarterTurns(float degrees) {
    // The mask wraps negative and large angles alike: -90 gives -1 and then 3, and 450 gives 5 and
    // then 1.
    return static_cast<int>(std::lround(degrees / 90)) & 3;
}

void QvBrick::OnStart() {
    Breakable::OnStart();
    // An overlay that exists by now takes its count from `infectionHitAmount` and its place from
    // the brick, in place of what `Infect` was given.
    if (infectedBrickScript) {
        infectedBrickScript->hitAmount = infectionHitAmount;
        infectedBrickScript->ShowNumber();
        infectedBrickScript->gridX = gridX;
        infectedBrickScript->gridY = gridY;
    }
    QvMainScript::Instance->CheckBrickFirstTime("basicBrick");
    if (isSwitch) QvMainScript::Instance->CheckBrickFirstTime("swtichBrick");
}

void QvBrick::SetColorAndSize(bool x2, bool x3) {
    // The flags are set only once the cells are claimed, and the colours follow the flags. A
    // double brick that finds no room is not tried as a triple one.
    isX2Brick = x2 && Span(2);
    isX3Brick = x3 && !x2 && Span(3);
    if (isX2Brick) X2ContainerColorsInstance = AddColours(X2ContainerColors, colorBlocksX2);
    if (isX3Brick) X3ContainerColorsInstance = AddColours(X3ContainerColors, colorBlocksX3);
    colorBrickIndex = currentBrickIndex = ColourOf(hitAmount);
    ShowColour();
}

Node& QvBrick::AddColours(const Template& container, ColourSet& set) {
    Node& copy = Instantiate(container, *body);
    copy.SetSiblingIndex(0);
    for (int i = 0; i < kColours; ++i) set[i] = copy.Child(i).Get<Image>();
    return copy;
}

// A brick without room for its length stays single.
bool QvBrick::Span(int length) {
    // Each further cell is checked before any helper is placed, so a failure leaves nothing
    // behind. A horizontal triple brick at column 2 needs columns 3 and 4 empty.
    const std::optional<Cell> own = cells::Holding(node());
    if (!own) return false;
    cells::List further;
    for (Cell cell = *own; std::ssize(further) < length - 1; further.push_back(cell)) {
        cell = isX2X3Horizontal ? cell.Right() : cell.Up();
        if (!cell.IsEmpty()) return false;
    }

    for (const Cell cell : further) SetHelpObjPosition(cell);
    iceBallEffect = length == 2 ? frozenX2 : frozenX3;
    Node& number = textAmount->node();
    number.SetPosition(
        {number.Position().x + (length == 2 ? kDoubleNumberShift : kTripleNumberShift), number.Position().y});
    if (!isX2X3Horizontal) node().SetRotation(90);
    // An overlay made earlier is fitted to the new length here; one made later is fitted by
    // `Infect`.
    if (infectedBrickScript) infectedBrickScript->Cover(*this);
    return true;
}

void QvBrick::SetHelpObjPosition(Cell cell) {
    helper_instance = Instantiate<Qv_X2X3_Help_Object>(X2X3_Help_Obj, *cell.Slot());
    helper_instance->mainBrick = this;
    helperColliders_.push_back(helper_instance->node().Get<Collider>());
}

const QvBrick::ColourSet& QvBrick::ActiveColours() const {
    if (isX2Brick) return colorBlocksX2;
    return isX3Brick ? colorBlocksX3 : colorBlocks;
}

Handle<Node> QvBrick::ActiveGlow() const {
    if (isX2Brick) return glowX2;
    return isX3Brick ? glowX3 : glow;
}

void QvBrick::ShowColour() {
    for (int i = 0; i < kColours; ++i) ActiveColours()[i]->node().SetActive(i == colorBrickIndex);
}

void QvBrick::TurnOffClassicSprites() {
    // Made clear instead of hidden, because `ShowColour` goes on switching these nodes on and off.
    for (const Handle<Image> block : colorBlocks) block->colour = Rgba{}.WithAlpha(0);
}

void QvBrick::SetSides() {
    const Node& holder = *protectionSidesHolder;
    protectionSides = {holder.Child(0), holder.Child(1), holder.Child(2), holder.Child(3)};
    ShowBarriers();
}

void QvBrick::SetSidesTriangle() {
    const Node& holder = *protectionSidesHolder;
    // A triangle's holder has only three children, in this order. The right side stays unset, and
    // `ShowBarriers` skips it.
    protectionSides = {.left = holder.Child(0), .top = holder.Child(1), .bottom = holder.Child(2)};
    ShowBarriers();
}

void QvBrick::ShowBarriers() {
    QvMainScript::Instance->CheckBrickFirstTime("protectionBrick");
    const auto& [left, right, top, bottom] = protectionSides;
    for (const auto& [letter, side] : {std::pair('L', left), {'R', right}, {'T', top}, {'B', bottom}}) {
        if (side && protectionCode.find(letter) != std::string::npos) side->Show();
    }
}

void QvBrick::SetSolid(bool solid) {
    collider->SetEnabled(solid);
    protectionSidesHolder->SetActive(solid);
    // The helpers sit in other cells and have their own colliders, so switching off the brick's
    // own would leave those cells solid.
    for (const Handle<Collider> helper : helperColliders_) {
        if (helper) helper->SetEnabled(solid);
    }
}

void QvBrick::Infect(int count, int row, int column) {
    if (infected) return;
    isInfected = infected = true;
    if (isTriangle) Log("Trougao je");
    infectedBrickScript = Instantiate<Qv_Infected_Brick>(infectedBrick, node());
    infectedBrickScript->hitAmount = count;
    infectedBrickScript->gridX = row;
    infectedBrickScript->gridY = column;
    infectedBrickScript->Cover(*this);
    infectedBrickScript->StartRoutine(FadeInInfection(infectedBrickScript->body));
}

// On real time, since a level is built and first shown with the game's clock stopped.
Routine QvBrick::FadeInInfection(Handle<Node> picture) {
    co_await Tween(kFadeInSeconds, Clock::Real, [&](float t) { picture->tint.a = t; });
}

// A reserved brick ignores plain and strong balls without a sound, but ice and fire still act on
// it.
void QvBrick::OnContact(const Contact& contact) {
    switch (BallModeOf(contact.other.node())) {
        case BallMode::NoBall:
            return;
        case BallMode::Plain:
            if (boosterReserved) return;
            GetHit();
            break;
        case BallMode::Strong:
            if (boosterReserved) return;
            GetDoubleHit();
            ShowStrongHit();
            break;
        case BallMode::Ice:
            // Freezing would first raise the count to 2, so a brick at 1 takes the hit as it is
            // and returns before the pop sound.
            if (hitAmount == 1) return GetHit();
            IceBallHit();
            break;
        case BallMode::Fire:
            FireBallHit();
            break;
    }
    QvShatterfieldSoundFx::Instance->PlayPop();
}

void QvBrick::TakeHits(int hits) {
    if (isDone) return;
    Flash();
    ShakeSlight();
    // The overlay loses one per call, even to a strong ball, and the brick's own count is left
    // alone.
    if (isInfected) return HitOverlay();

    // A double hit can take 1 to -1; `ShowNumber` shows that as 0, and the test below still breaks
    // the brick.
    hitAmount -= hits;
    ShowNumber();
    iceBrick->SetActive(hitAmount > 0 && QvBallChooser::ActiveSkin() == QvBallChooser::BallSkins::ice);
    if (hitAmount <= 0) return ObjectDestroy();
    FollowCountWithColour();
}

// The colour holds through the last ten of every fifty, and while it matches the count's tens.
void QvBrick::FollowCountWithColour() {
    // With colour 1 shown, a count of 34 gives 3 here, which is neither 0 nor 1, so the colour
    // becomes `ColourOf(34)`, or 2.
    currentBrickIndex = hitAmount % (10 * kColours) / 10;
    if (currentBrickIndex == 0 || currentBrickIndex == colorBrickIndex) return;
    colorBrickIndex = ColourOf(hitAmount);
    ShowColour();
}

void QvBrick::HitOverlay() {
    infectedBrickScript->GetHit();
    if (infectedBrickScript->hitAmount > 0) return;
    // With both flags cleared, later hits reach the brick itself and `Infect` can give it a new
    // overlay.
    isInfected = infected = false;
    Destroy(infectedBrickScript->node());
    // Ice, fire, halving and gas change the count under the infection without redrawing it.
    ShowNumber();
}

void QvBrick::IceBallHit() {
    iceBallEffect->Show();
    // The hit brings 2 down to 1 with the usual flash and shake. An infection takes that hit
    // instead, and the count stays at 2.
    hitAmount = 2;
    GetHit();
}

void QvBrick::FireBallHit() {
    hitAmount = 1;
    GetHit();
    fireParticles->PlayDetached();
}

// Neither number is redrawn here; that is left to the hit that follows.
void QvBrick::ReduceHitAmount() {
    if (isInfected) infectedBrickScript->hitAmount = HalfAndOne(infectedBrickScript->hitAmount);
    hitAmount = HalfAndOne(hitAmount);
}

void QvBrick::SetToOneAndHit() {
    // Sends the hit past the overlay to the brick's own count. The overlay is a child of this node
    // and goes with it.
    isInfected = false;
    hitAmount = 1;
    GetHit();
}

void QvBrick::ObjectDestroy() {
    if (isDone) return;
    // Set before anything else, since the node lives on while it shrinks, and a second call would
    // count and pay for the brick again.
    isDone = true;
    ReportDestroyed();
    if (isBag) PayBag();
    QvScore::Instance->BrickDestroyed();
    SetSolid(false);
    colorBlocks[colorBrickIndex]->node().Hide();
    glow->Hide();
    StartRoutine(DestroyTransformFx());
}

void QvBrick::PayBag() {
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::coinTileExplode);
    coinsParticle->PlayDetached();
    QvGrid::Instance->thisRoundMoney += kBagCoins;
}

Routine QvBrick::DestroyTransformFx() {
    if (isGlass) {
        glassParticle->PlayDetached();
        QvShatterfieldSoundFx::Instance->PlayGlassBreak();
    } else {
        particles->style.colours = shardColours[colorBrickIndex];
        particles->PlayDetached();
    }
    // The node must outlast the shrinking, so it is destroyed only afterwards.
    co_await Shrink(node());
    Destroy(node());
}

void QvBrick::TriggerTransparency() {
    visible = !visible;
    const Rgba look = visible ? Rgba{} : transparentBrick;
    textAmount->node().tint = look;
    for (const Handle<Image> block : colorBlocks) block->colour = look;
    // The layer changes along with the look, so that balls pass through while the brick is half
    // clear.
    node().layer = visible ? kWallsLayer : kTransparentBrickLayer;
}

void QvBrick::SetPoison() {
    poisoned = true;
    poisonImage->Show();
}

void QvBrick::PoisonAffect() {
    if (isDone) return;
    Log("decreaseing");
    PoisonEffect();
}

void QvBrick::PoisonEffect() {
    Log("decreaseing 1");
    PulseNumber(kPoisonPulse);
    Log("decreaseing 2");
    // Poison of 3 takes a count of 4 down to 1 directly, even under an infection. A count of 3 or
    // less goes through an ordinary hit at 1, so that breaking follows the normal path.
    if (poisonDecreaseAmount < hitAmount) {
        Log("decrease {}", poisonDecreaseAmount);
        hitAmount -= poisonDecreaseAmount;
        ShowNumber();
        ShakeSlight();
    } else {
        hitAmount = 1;
        GetHit();
    }
    Log("decreaseing 3");
}

void QvBrick::ShakeSlight() {
    Shake(kSlightShake, kSlightShakeSeconds);
}

void QvBrick::ShakeSlightBooster(float seconds) {
    Shake(kSlightShake, seconds);
}

void QvBrick::ShakeStrong() {
    // Started without the check in `Shake`, so a slight shake that is already running does not
    // hold it back.
    StartRoutine(ShakeBrick(kStrongShake, kStrongShake, kStrongShakeSeconds));
}

}  // namespace sf
