#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "drive/field/Players.h"
#include "drive/monkey/Coverage.h"
#include "drive/monkey/Ledger.h"
#include "platform/core/Random.h"
#include "profile/Profile.h"

namespace sf {

/// Plays without sense: it taps what is on screen, drags, presses back, pauses, jumps the clock both ways, and quits
/// and starts again. After each spell of that it proves that ordinary presses still play on and lead back to the map.
class Monkey {
public:
    /// The seed of the options decides everything that it does.
    explicit Monkey(AppOptions options);

    /// Throws a `DriveError` that tells its last doings when the game fails, loses something or is stuck,
    /// and leaves a picture of that moment as monkey.png in the data folder.
    void Run(double seconds);

    /// Starts it as a login that finds another copy of the profile in the cloud: the player is asked which to keep.
    void OfferCloudCopy(const Profile& copy);

    /// Simulated seconds, over all its runs of the game.
    double Played() const;
    const Coverage& Covered() const { return coverage_; }

private:
    using Endings = std::initializer_list<std::string_view>;

    // Its deeds.
    void Act();
    void TapAnyControl();
    void Seek();
    /// Goes one step further into what is open: the next page where there is one, else any way but out.
    bool LookOn();
    void Rummage();
    void TapTwice();
    void TapAnywhere();
    void DragAnywhere();
    void Scroll();
    void PressBack();
    void HoldAndMeddle();
    void TapTwoAtOnce();
    void Linger();
    void Stutter();
    void Glance();
    void ShootWell();
    void PlayAWhile();
    void PlayToTheEnd();
    void KeepLosing();
    void LeaveForeground();
    void JumpClock();
    void Restart();
    void CutPower();

    // Its proofs, in MonkeyProofs.cpp.
    void Prove();
    bool FindWayToShot();
    void PlayTurn(const Player& player);
    void FindWayToMap();
    void StartLevelFromMap();
    bool TapFirstOf(Endings endings);

    /// The controls that it may tap in its present mood.
    std::vector<ControlView> Choices() const;
    const ControlView& PickRarely(const std::vector<ControlView>& controls);
    void Stop();
    void Start();
    void Tap(const ControlView& control);
    void Idle(float longest);
    bool OneIn(int times) { return random_.Int(0, times) == 0; }
    Vec2 AnyPoint();
    void Note(std::string doing);

    AppOptions options_;
    RandomStream random_;
    std::unique_ptr<Driver> driver_;
    Ledger ledger_;
    Coverage coverage_;
    /// In this spell it does not leave a game that it has begun, and so sees it end.
    bool patient_ = false;
    double playedBefore_ = 0;
    std::deque<std::string> lastDoings_;
};

}  // namespace sf
