#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "playfield/QvGameManager.h"

namespace sf {

class Button;
class Label;

/// The alien invasion: ten extra levels that are open for five days, once per profile.
class QvEventManager : public Component {
public:
    static constexpr int kPrizeCoins = 600;
    static constexpr int kPrizeColumnBoosters = 1;
    static constexpr int kPrizeKeys = 1;
    static constexpr int kPrizeDecreaseBoosters = 3;

    struct EventManager {
        /// Its horizontal scale is the share of the stars won.
        Handle<Node> progressFill;
        /// Hidden once the event has ended.
        Handle<Button> eventMenuButton;
        Handle<Label> eventEndDateCountdown;
        Handle<Label> eventEndDateCountdownPopUp;
        RoutineHandle endCountdownCrt;
        int unlocksAtLevel = 0;
        QvGameManager::LevelMode eventName{};
        Handle<Node> activeDetails;
        Handle<Node> inactiveDetails;
        Handle<Node> levelUnlockedNotif;
        Handle<Node> lockObject;
        Handle<Node> unlockAtLevelText;
        Handle<Node> giftWindow;
        DateTime endDate;
        /// The event's window has been offered since the last reset.
        bool bannerShown = false;
        /// The number of stars that pays `firstAwardCoins`.
        int firstAwardPoint = 0;
        int firstAwardCoins = 0;
        Handle<Node> firstAwardObject;
        bool startedFirstAwardGiven = false;
    };

    static inline Handle<QvEventManager> Instance;

    std::vector<EventManager> eventManagers;
    RoutineHandle shakeSlightCrt;

    void OnCreate() override;

    /// Refreshes every event and, except at start-up, pays the awards that are due.
    void UpdateEventStats(bool initialStart);
    /// After a won level: starts the event once the player is past its level.
    void UnlockEvent();
    /// The event whose window should be offered now, or `Normal`.
    QvGameManager::LevelMode IsEventActive();
    /// Shakes the event's lock when the answer is no.
    bool CheckIfLevelUnlocked(QvGameManager::LevelMode levelMode);
    /// The first entry when none has that mode.
    EventManager& GetEvent(QvGameManager::LevelMode levelMode);
    void ShakeSlightFakeEvent(Handle<Node> lockObject);

    /// The stars won in the event's levels, and all that they hold.
    static int StarsWon();
    static int StarsInAll();

private:
    void CheckIfActive(EventManager& entry);
    void CheckInitialProgress(EventManager& entry);
    void CheckProgress(EventManager& entry);
    void GivePrize(EventManager& entry);
    void StartShake(Handle<Node> lock, Handle<Node> swelling);

    Routine ShakeSlight(Handle<Node> lock, Handle<Node> swelling);
    Routine CountDown(EventManager* entry);
    Routine GrowNotice(Handle<Node> notice);
    Routine ShowGift(Handle<Node> giftWindow);
};

}  // namespace sf
