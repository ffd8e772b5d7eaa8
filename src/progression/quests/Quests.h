#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/quests/QuestReward.h"

namespace sf {

class Image;
class Label;

/// Daily quests, of which three run at a time, and achievements for the stars of a range of levels.
class Quests : public Component {
public:
    enum class DailyType {
        Starts,
        Gifts,
        Levels,
        Videos,
        PropsBricksBreak,
        PropsUse,
        C_Snake,
        C_Hidden,
        C_100,
        C_Glof,
        C_Arcanoid,
        Pong,
    };

    /// Rewards are shared, and a claim names an achievement by its reward.
    using Reward = std::shared_ptr<const QuestReward>;

    struct Daily {
        Handle<Node> UIBox;
        /// In progress.
        bool active = false;
        DailyType type{};
        Handle<Image> fill;
        Handle<Label> progressText;
        int reach = 1;
        /// The highest completed level's index when the quest was drawn.
        int currentLevel = -1;
        Reward randomReward;
        /// Carries the reward's image and its animator.
        Handle<Node> rewardIcon;
        Handle<Label> rewardText;
        std::vector<Reward> rewards;
        int collectedObjectivs = 0;
        bool rewardCollected = false;
        Handle<Node> button;

        /// Finished and not yet paid. A claim clears the progress, so this holds across runs too.
        bool Claimable() const { return !active && collectedObjectivs >= reach; }
    };

    struct Achievement {
        Handle<Image> fill;
        Handle<Label> progressText;
        int reach = 1;
        Reward reward;
        Handle<Node> rewardIcon;
        /// Level numbers, both included.
        int startLvl = 1;
        int finishLvl = 1;
        int collectedStars = 0;
        bool rewardCollected = false;
        Handle<Node> button;
        Handle<Node> questCheck;

        bool Claimable() const { return !rewardCollected && collectedStars >= reach; }
    };

    static inline Handle<Quests> Instance;

    Handle<Node> newDailyQuestMark;
    std::vector<Daily> daily;
    std::vector<Achievement> achievements;

    void OnCreate() override { Instance = this; }

    /// At load: fills the profile's two lists up, takes their state and starts the first quests on a new device.
    void RestoreFromProfile();
    void InitializeDailyQuestsFirstTime();

    /// Reports one step of an activity; stars and levels are recounted instead.
    void UpdateDailyQuests(DailyType type);
    void CheckIsDailyFinished(int index);
    /// Draws a quest unless the last draw was too recent.
    void DrawQuestIfDue();
    void GenerateNewDailyQuest();
    void SetCurrentValue(int index);
    void UpdateProgressText();
    /// Shows the reward that the profile holds for a slot.
    void ShowStoredReward(int index);
    void GetRewardDaily(Handle<Node> box);

    void UpdateAchievements();
    void GetReward(Reward reward);

    /// Whether opening the window now would offer something to claim.
    bool HasRewardWaiting() const;
    /// The number of quests in the daily list.
    int BoxesShown() const;

    /// These write the state into the profile and request a save.
    void SendToXmlLoader();
    void SednToXmlLoaderAchievements();

private:
    void RestoreDaily();
    void RestoreAchievements();
    int ActiveCount() const;
    void BeginQuest(int index);
    Routine CelebrateDailyClaim(Daily* slot);
    Routine AnimateRewardIcon(Handle<Node> icon);
};

}  // namespace sf
