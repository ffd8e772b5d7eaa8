/*
 * Runs one calendar cell: its look, its amount label, its gift animation and the payout. Each
 * change of look goes through ShowLook, which first ends a running animation so that the cell
 * starts from its resting state.
 */
#include "progression/daily/DailyRewardInfo.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Engine.h"
#include "progression/daily/DailyRewardsManager.h"

namespace sf {
namespace {

constexpr std::string_view kAmountPrefix = "X ";
constexpr float kGiftPhaseSeconds = 0.15f;
constexpr float kGiftPhaseScales[] = {1.5f, 2, 1};

}  // namespace

void DailyRewardInfo::OnCreate() {
    startScale = giftImage->Scale();
}

void DailyRewardInfo::LockReward() {
    ShowLook(locked);
    ShowAmount(1);
}

void DailyRewardInfo::UnlockReward() {
    ShowLook(unlocked);
    ShowAmount(1);
}

void DailyRewardInfo::SetRewardCollected() {
    ShowLook(opened);
}

void DailyRewardInfo::CollectReward() {
    // SetRewardCollected activates the opened look before anything is paid, so a second call stops
    // here.
    if (opened->ActiveSelf() || animRunning) return;
    SetRewardCollected();
    // Taking the multiplier resets it to 1, so it cannot carry over to the next reward.
    const int times = std::exchange(DailyRewardsManager::Instance->amountMultiply, 1);
    // A multiplied reward has already fired the trigger in MultiplyAwardAmount.
    if (times == 1) {
        giftImageAnim->SetTrigger("again");
        Restart(giftAnimation_, AnimateGift());
    }
    reward.Grant(times);
}

void DailyRewardInfo::MultiplyAwardAmount() {
    ShowAmount(DailyRewardsManager::Instance->amountMultiply);
    giftImageAnim->SetTrigger("again");
}

void DailyRewardInfo::ShowLook(Handle<Node> look) {
    EndGiftAnimation();
    for (const Handle<Node> each : {locked, unlocked, opened}) each->SetActive(each == look);
    collectButton->interactable = look == unlocked;
}

void DailyRewardInfo::ShowAmount(int multiplier) {
    // Recovers the plain amount from the label: at multiplier 2, X 100 gives 50, so repeated calls
    // do not compound. The label must start with the prefix and a number.
    const int plainAmount = std::stoi(amountText->text.substr(kAmountPrefix.size())) / shownMultiplier_;
    shownMultiplier_ = std::max(multiplier, 1);
    amountText->text = fmt::format("{}{}", kAmountPrefix, plainAmount * shownMultiplier_);
}

void DailyRewardInfo::EndGiftAnimation() {
    // Clearing the flag first makes further calls do nothing, whether from ShowLook, OnDisable or
    // the routine's own end.
    if (!std::exchange(animRunning, false)) return;
    giftAnimation_.Stop();
    if (giftImage) giftImage->SetScale(startScale);
    if (opened) opened->Show();
}

Routine DailyRewardInfo::AnimateGift() {
    animRunning = true;
    opened->Hide();
    // The gift grows to 1.5 and then 2 times its starting scale and returns to it, in 0.45 seconds
    // altogether.
    for (const float factor : kGiftPhaseScales) {
        const Vec2 from = giftImage->Scale();
        co_await Tween(kGiftPhaseSeconds, Clock::Real,
                       [&](float t) { giftImage->SetScale(Lerp(from, startScale * factor, t)); });
    }
    EndGiftAnimation();
}

}  // namespace sf
