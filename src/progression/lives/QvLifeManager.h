#pragma once

#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace sf {

/// Lives gate play. They come back one at a time on the device clock, also while the game is closed.
class QvLifeManager : public Component {
public:
    static inline Handle<QvLifeManager> Instance;

    /// Three hours of infinite lives, in coins.
    static constexpr int kInfinitePrice = 1400;
    /// The size of the number on the heart, which a builder scales to fit.
    static constexpr float kCountTextSize = 91;
    /// The stored setting that says when the game was last paused, resumed or quit.
    static constexpr std::string_view kQuitTimeKey = "quitTime";

    int maxLives = 0;
    double minutesAfterGainLife = 0;
    /// When all lives are back, when the next one comes, and when infinite lives end.
    DateTime maxLifeTimeDate, nextLifeTimeDate, infiniteUntillDate;
    /// When the last run ended; the zero date when there was none.
    DateTime closeDate;
    bool isInfinite = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// True, after opening the lives window, when the player may not start anything.
    bool HasNoLives();
    void LoseLife();
    /// Whether `LoseLife` would take one now: not while lives are infinite, nor from none.
    bool HasLifeToLose() const;
    /// The end of the lives countdown: a life arrives, or infinite lives end.
    void GainLife();
    /// A reward; it may go above the maximum.
    void GiveNewLives(int amount);
    /// Credits the lives that came back while the game was closed.
    void CalculateWaitAfterRun();

    void StartInfinite(double minutes);
    void AddInfinity(double minutes);
    /// Buys three hours of infinite lives.
    void Start3HoursInfinite();

    void UpdateLivesAmountText(std::string_view text);
    void SetUIToFull();

private:
    TimeSpan Period() const;
    void RunInfiniteUntil(DateTime end);
    void CountDownTo(DateTime nextLife);
    void SetFullTime(DateTime full);
    void StartRefill();
    void StopRefill();

    bool caughtUp_ = false;
};

}  // namespace sf
