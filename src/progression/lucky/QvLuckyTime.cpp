/*
 * Runs rounds of prize boxes that are taken in order, with a pause after each round.
 * SetUpLuckyTime reads the stored state and begins, shows or ends a round; the one stored end date
 * belongs to the round while it is active and to the pause otherwise. PurchaseMade stores the
 * step, and AnimateTaking then moves the remaining boxes up. While taking_ is set, no other box
 * can be taken and the row is not laid out anew.
 */
#include "progression/lucky/QvLuckyTime.h"

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/Stock.h"
#include "progression/lives/QvCountdownHelper.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr int kPauseDays = 7;
constexpr int kMostDaysShown = 7;
constexpr int kHoldersOutsideChain = 2;
constexpr float kOpenBoxSeconds = 0.9f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSecondsBeforeLockBursts = 0.65f;
constexpr float kSecondsBeforeLockGoes = 0.35f;
constexpr float kSecondsPerMove = 0.3f;
constexpr float kMoveDelay = 0.05f;
constexpr float kSlideSeconds = 0.07f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kStretch = 1.1f;

QvGameResources& Store() {
    return *QvGameResources::Instance;
}

void SetTakeable(const QvLuckyTime::PrizeWindow& box, bool takeable) {
    box.shopButton->GetInChildren<Button>()->interactable = takeable;
}

// The toggle refuses while a window moves, and a round may end just then.
Routine CloseWindow() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    co_await While([&ui] { return ui.CanNotToggle(); });
    if (ui.luckyTimeOpen) ui.ToggleLuckyTime();
}

}  // namespace

void QvLuckyTime::OnCreate() {
    if (!Instance) Instance = this;
}

void QvLuckyTime::SetUpLuckyTime() {
    if (taking_) return;
    // Hidden first, so that each return that does not reach ShowRound leaves it hidden.
    luckyTimeButton->Hide();
    if (NextLevelNumber() < unlockAtLevel) return;

    const DateTime now = DateTime::Now();
    const TimeSpan left = Store().LuckTimeEndDate() - now;
    const bool over = left <= TimeSpan();
    if (!Store().LuckyTimeIsActive()) {
        // The pause is still running.
        if (!over) return;
        Store().SetLuckTimeEndDate(now.AddDays(daysDuration));
        Store().SetLuckyTimeIsActive(true);
        XmlSaver::Save();
        return ShowRound();
    }
    // The game may have been closed while the last box was opening.
    if (over || Store().LuckyTimeLevelReached() >= BoxCount()) return SetNewLuckyTimeDate();
    // A round with 8 days left is neither shown nor ended; its stored state stays.
    if (left.TotalDays() <= kMostDaysShown) ShowRound();
}

void QvLuckyTime::TakeBox(int index) {
    if (taking_ || !Store().LuckyTimeIsActive() || index != Store().LuckyTimeLevelReached()) return;
    // Granted before PurchaseMade, so that the save there comes after both the prize and the step.
    prizeWindows.at(index).contents.Grant();
    PurchaseMade();
}

// The step is stored before it is shown, so that quitting meanwhile cannot bring the box back.
void QvLuckyTime::PurchaseMade() {
    const int taken = Store().LuckyTimeLevelReached();
    if (taking_ || taken >= BoxCount()) return;
    Store().SetLuckyTimeLevelReached(taken + 1);
    XmlSaver::Save();
    taking_ = StartRoutine(AnimateTaking(taken));
}

void QvLuckyTime::SetObjects() {
    if (Store().LuckyTimeLevelReached() < 0) Store().SetLuckyTimeLevelReached(0);
    const int current = Store().LuckyTimeLevelReached();
    for (int i = 0; i < BoxCount(); ++i) {
        PrizeWindow& box = prizeWindows[i];
        // Seat keeps the box where it stood on screen; zeroing its position on the next line puts
        // it into the holder at once, where MoveIntoHolder would slide it.
        Seat(i, current);
        box.shopButton->SetPosition({});
        box.lockSpine->Stop();
        box.lockSpine->node().SetActive(i > current);
        box.buttonAnimator->Stop();
        SetTakeable(box, i == current);
    }
    UpdateArrows();
}

void QvLuckyTime::SetNewLuckyTimeDate() {
    countdownCrt.Stop();
    // A round can run out while a box is opening, and the animation must not go on moving boxes
    // after the reset.
    taking_.Stop();
    Store().SetLuckyTimeLevelReached(0);
    Store().SetLuckyTimeIsActive(false);
    Store().SetLuckTimeEndDate(DateTime::Now().AddDays(kPauseDays));
    XmlSaver::Save();
    luckyTimeButton->Hide();
    // A stopped animation cannot undo its own click block and flag, so both are cleared here.
    blockClick->Hide();
    lucktTimeAnimationRunning = false;
    if (QvUIMainController::Instance->luckyTimeOpen) StartRoutine(CloseWindow());
}

void QvLuckyTime::UpdateArrows() {
    for (int i = 0; i < std::ssize(buttonPositions) - kHoldersOutsideChain; ++i) {
        Node& holder = *buttonPositions[i];
        // A holder whose one child is the arrow has no box and is hidden; with a box beside the
        // arrow it has two children and shows.
        holder.SetActive(holder.ChildCount() != 1 || holder.Child(0).name != "arrow");
    }
}

void QvLuckyTime::SetButtonInteractability(bool state) {
    for (const PrizeWindow& box : prizeWindows) SetTakeable(box, state);
}

void QvLuckyTime::ShowRound() {
    luckyTimeButton->Show();
    SetObjects();
    Restart(countdownCrt, CountDown());
}

// With 5 boxes and step 2, boxes 0 and 1 go to the last holder and boxes 2, 3 and 4 to holders 0,
// 1 and 2.
void QvLuckyTime::Seat(int index, int current) {
    PrizeWindow& box = prizeWindows[index];
    box.isUnlocked = index <= current;
    box.canPurchase = index == current;
    box.shopButton->SetParent(index < current ? *buttonPositions.back() : *buttonPositions.at(index - current),
                              Keep::World);
    box.shopButton->SetScale(1);
}

Routine QvLuckyTime::CountDown() {
    // Read once, so a changed end date counts only after ShowRound restarts the routine.
    const DateTime end = Store().LuckTimeEndDate();
    while (QvCountdownHelper::CheckIfShouldMove(end)) {
        countdownMenu->text = countdownWindow->text = TwoUnitText(end);
        co_await NextFrame();
    }
    SetNewLuckyTimeDate();
}

Routine QvLuckyTime::AnimateTaking(int taken) {
    const QvUIMainController& ui = *QvUIMainController::Instance;
    blockClick->Show();
    SetButtonInteractability(false);
    lucktTimeAnimationRunning = true;
    co_await NextFrame();
    // The box opens only when no window is moving and the level setter is closed.
    co_await While([&ui] { return ui.CanNotToggle() || ui.levelSetterOpen; });

    // The reference is held across waits, so prizeWindows must not be resized meanwhile.
    const PrizeWindow& box = prizeWindows[taken];
    box.buttonAnimator->SetTrigger("again");
    co_await RealSeconds(kOpenBoxSeconds);
    co_await Tween(kShrinkSeconds, Clock::Real, [&box](float t) { box.shopButton->SetScale(1 - t); });

    const int current = taken + 1;
    if (current == BoxCount()) {
        SetNewLuckyTimeDate();
        co_return;
    }
    // Puts the taken box into the last holder and gives it back the scale that the shrinking took.
    Seat(taken, current);
    for (int i = current; i < BoxCount(); ++i) {
        Seat(i, current);
        if (i == current) co_await OpenLock(i);
        // A move takes 0.05 + 0.07 + 0.05 = 0.17 s and the next starts after 0.3 s, so the restart
        // does not cut one short. Raising the move times above that gap would.
        Restart(moveCrt, MoveIntoHolder(prizeWindows[i].shopButton));
        co_await RealSeconds(kSecondsPerMove);
        co_await NextFrame();
    }
    lucktTimeAnimationRunning = false;
    // Has to follow the last move, because it goes by the children each holder has now.
    UpdateArrows();
    // Only the new current box is switched on again; the others stay off from the start of the
    // animation.
    SetTakeable(prizeWindows[current], true);
    blockClick->Hide();
}

Routine QvLuckyTime::OpenLock(int index) {
    const PrizeWindow& box = prizeWindows[index];
    box.lockSpine->Play("lock_open", false);
    co_await RealSeconds(kSecondsBeforeLockBursts);
    box.lockPartickle->Play();
    co_await RealSeconds(kSecondsBeforeLockGoes);
    // The lock goes 1 s after it began to open, and only then does AnimateTaking slide the box.
    box.lockSpine->node().Hide();
}

Routine QvLuckyTime::MoveIntoHolder(Handle<Node> box) {
    // Seat has already changed the parent and kept the place on screen, so this is the offset from
    // the new holder, which the slide brings to zero.
    const Vec2 start = box->Position();
    const Vec2 scale = box->Scale();
    const Vec2 stretched = scale * (start.x > start.y ? Vec2{kStretch, 1} : Vec2{1, kStretch});
    co_await RealSeconds(kMoveDelay);
    co_await Tween(kSlideSeconds, Clock::Real, [&](float t) {
        box->SetPosition(start * (1 - t));
        box->SetScale(Lerp(scale, stretched, t));
    });
    co_await Tween(kSettleSeconds, Clock::Real, [&](float t) { box->SetScale(Lerp(stretched, scale, t)); });
}

}  // namespace sf
