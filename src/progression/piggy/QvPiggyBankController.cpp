/*
 * Keeps a bank of coins that grows after won levels, is paid out when broken, and is emptied
 * unpaid when its countdown ends. SetUpPiggyBank brings the stored state into line with today's
 * date, and ShowPiggyAfterLevel runs it before a deposit. Breaking and expiry both end in
 * ConcludeRound, which empties the bank and starts a pause. One stored date serves twice: as the
 * deadline of an active round and as the end of the pause between rounds.
 */
#include "progression/piggy/QvPiggyBankController.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/Stock.h"
#include "progression/lives/QvCountdownHelper.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr int kIntroducedAtLevel = 18;
constexpr float kPanelGrowSeconds = 0.25f;
constexpr float kSecondsBeforeDeposit = 1.67f;
constexpr float kDepositSeconds = 0.67f;
constexpr float kSecondsAfterDeposit = 1;
constexpr float kBreakSeconds = 1.83f;

QvGameResources& Store() {
    return *QvGameResources::Instance;
}

// The first round opens by level, a later one once the pause after the last has passed.
bool NewRoundIsDue() {
    if (Store().PiggyIsActive() || NextLevelNumber() <= kIntroducedAtLevel) return false;
    return Store().PiggyCurrentRound() == 0 || Store().PiggyEndDate() <= DateTime::Today();
}

}  // namespace

void QvPiggyBankController::OnCreate() {
    if (!Instance) Instance = this;
}

bool QvPiggyBankController::IsHalfFull() const {
    // Integer division rounds the threshold down: with a maximum of 25, 12 coins are enough.
    return Store().PiggyCurrentAmount() >= maxMoneyAmount / 2;
}

bool QvPiggyBankController::IsFull() const {
    return Store().PiggyCurrentAmount() >= maxMoneyAmount;
}

void QvPiggyBankController::SetUpPiggyBank() {
    const DateTime today = DateTime::Today();
    const bool opens = NewRoundIsDue();
    if (opens) Store().SetPiggyIsActive(true);
    // Time that ran out while the game was closed is given anew from the day after its end, so coins are never
    // lost unseen.
    if (IsHalfFull() && Store().PiggyEndDate() < today) {
        // A bank that has passed half in a later round also gets its first deadline here, because
        // its stored date is still the end of the last pause.
        Store().SetPiggyEndDate(today.AddDays(daysDuration));
        Store().SetPiggyIsActive(true);
    }

    SetPiggyStats();
    // On its end day a countdown that ran out unseen stands still, and the coins can still be had.
    const bool countsDown = Store().PiggyIsActive() && IsHalfFull() && Store().PiggyEndDate() > today;
    countDownElements->SetActive(countsDown);
    piggyBankMenuButtonRibbon->SetActive(opens || countsDown);
    // CountDown overwrites this text, so the word stays only where no countdown runs.
    piggyBankMenuButtonText->text = "New!";
    // Without this, a repeated call would leave two countdowns running, and each would conclude
    // the round.
    countDownCrt.Stop();
    if (countsDown) countDownCrt = StartRoutine(CountDown());
    SetUpMenuButton();
    XmlSaver::Save();
}

Routine QvPiggyBankController::ShowPiggyAfterLevel() {
    SetUpPiggyBank();
    if (!Store().PiggyIsActive()) {
        // NewRoundIsDue needs a next level above 18, so a first round still inactive here is
        // introduced at exactly 18. From 19 on it has already been opened without the notice.
        if (Store().PiggyCurrentRound() == 0 && NextLevelNumber() >= kIntroducedAtLevel) co_await Introduce();
        co_return;
    }
    // A full bank takes no more, but the deposit that fills it may overshoot. With a maximum of
    // 100, 95 and 10 make 105, which is paid out whole although the label stops at 100/100.
    if (IsFull()) co_return;

    const int before = Store().PiggyCurrentAmount();
    // Stored and saved before the animation, so that leaving the game midway does not undo the
    // deposit.
    Store().SetPiggyCurrentAmount(before + thisRoundPiggyMoney);
    XmlSaver::Save();
    thisRoundAmount->text = fmt::format("+{}", thisRoundPiggyMoney);
    piggyAfterLevelCanvas->Show();
    co_await AnimateDeposit(before, before + thisRoundPiggyMoney);
    piggyAfterLevelCanvas->Hide();
}

void QvPiggyBankController::CollectReward() {
    if (!Store().PiggyIsActive()) return;
    // The amount and IsFull must be read before ConcludeRound sets the amount to zero. It also
    // clears the active flag, so a second call pays nothing.
    AddTo(Stock::Coins, Store().PiggyCurrentAmount());
    for (const Handle<Node> part : {notificationElements, regularElements, countDownElements}) part->Hide();
    pigSpineMain->Play(IsFull() ? "piggy_full_buy" : "piggy_buy", true);
    ConcludeRound();
    StartRoutine(CloseAfterBreaking());
}

void QvPiggyBankController::SetPiggyStats() {
    notificationElements->Hide();
    regularElements->Show();
    ShowAmount(*bar, *currentAmount, static_cast<float>(Store().PiggyCurrentAmount()));
    breakButton->interactable = IsHalfFull();
}

void QvPiggyBankController::ConcludeRound() {
    // CountDown holds its own copy of the deadline. If it ran on after a break, it would conclude
    // a round a second time.
    countDownCrt.Stop();
    Store().SetPiggyEndDate(DateTime::Today().AddDays(daysAfterNewRound));
    Store().SetPiggyCurrentRound(Store().PiggyCurrentRound() + 1);
    Store().SetPiggyCurrentAmount(0);
    Store().SetPiggyIsActive(false);
    SetUpMenuButton();
    XmlSaver::Save();
}

void QvPiggyBankController::SetUpMenuButton() {
    piggyBankMenuButton->SetActive(Store().PiggyIsActive());
}

void QvPiggyBankController::ShowNotice(Handle<Node> notice) {
    regularElements->Hide();
    countDownElements->Hide();
    notificationElements->Show();
    for (const Handle<Node> each : {welcomeNotice, expiredNotice}) each->SetActive(each == notice);
}

void QvPiggyBankController::ShowAmount(Node& fill, Label& text, float amount) const {
    // The maximum is the divisor, so it must not be zero. Of 200, an amount of 150.4 gives a width
    // of 0.752 and the text 150/200.
    fill.SetScale({Clamp01(amount / static_cast<float>(maxMoneyAmount)), fill.Scale().y});
    text.text = fmt::format("{}/{}", std::min<long>(std::lrint(amount), maxMoneyAmount), maxMoneyAmount);
}

Routine QvPiggyBankController::CountDown() {
    const DateTime end = Store().PiggyEndDate();
    while (QvCountdownHelper::CheckIfShouldMove(end)) {
        timerText->text = TwoUnitText(end);
        piggyBankMenuButtonText->text = IsFull() ? "Full!" : timerText->text;
        co_await NextFrame();
    }
    ShowNotice(expiredNotice);
    ConcludeRound();
}

Routine QvPiggyBankController::Introduce() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    co_await While([&ui] { return ui.CanNotToggle(); });
    ui.PiggyBankToggle();
    ShowNotice(welcomeNotice);
    co_await ui.WaitForWindow(&QvUIMainController::piggyOpen);
    // Activated only after the wait: if the game is left before that, round 0 stays inactive and
    // can be introduced again.
    Store().SetPiggyIsActive(true);
    SetUpMenuButton();
    XmlSaver::Save();
}

Routine QvPiggyBankController::AnimateDeposit(int from, int to) {
    const auto showShare = [this, from, to](float t) {
        ShowAmount(*afterLevelBar, *afterLevelCurrentAmount, Lerp(static_cast<float>(from), static_cast<float>(to), t));
    };
    // Sets the old amount before the panel grows, or it would open with the figures of an earlier
    // deposit.
    showShare(0);
    pigSpineGameplay->Play("piggy_idle", true);
    co_await Tween(kPanelGrowSeconds, Clock::Real, [this](float t) { piggyAfterLevelCanvas->SetScale(t); });
    co_await RealSeconds(kSecondsBeforeDeposit);

    pigSpineGameplay->Play("piggy_reaction", true);
    co_await Tween(kDepositSeconds, Clock::Real, showShare);

    pigSpineGameplay->Play("piggy_idle", true);
    thisRoundPiggyMoney = 0;
    co_await RealSeconds(kSecondsAfterDeposit);
}

Routine QvPiggyBankController::CloseAfterBreaking() {
    co_await RealSeconds(kBreakSeconds);
    pigSpineMain->Play("piggy_idle", true);
    QvUIMainController& ui = *QvUIMainController::Instance;
    // The player may have closed the window during the wait, and a toggle would then open it
    // again.
    if (ui.piggyOpen) ui.PiggyBankToggle();
}

void PiggyFullHelper::OnEnable() {
    StartRoutine(ShowWhenFull());
}

Routine PiggyFullHelper::ShowWhenFull() {
    co_await NextFrame();
    co_await NextFrame();
    // Checked once per enabling, so a bank that fills later shows only when the node is next
    // enabled.
    if (QvPiggyBankController::Instance->IsFull()) node().Get<Animator>()->Play("piggy_full", true);
}

}  // namespace sf
