#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "playfield/gifts/QvGiftManager.h"

namespace sf {

/// The level map: gives each level's button its look and stars, and starts the level that is chosen.
class QvLevelTest : public Component {
public:
    static inline Handle<QvLevelTest> Instance;

    /// The children of a level button. The done look and the lock each hold a special level's marker as first child.
    enum ButtonChild { kOpenLook, kDoneLook, kLock, kNumber, kTrail, kStars, kGlow };

    /// The gift that a level holds; `level` counts from 1.
    struct GiftLevels {
        QvGiftManager::GiftTypes giftType{};
        int level = 0;
    };

    static constexpr int kLevelsPerRow = 5;

    /// Child i is the button of level index i.
    Handle<Node> Buttons;
    /// The numbers, from 1, of the levels that carry the special marker.
    std::vector<int> specialLevels;
    /// For the regular levels and for the event's.
    std::vector<GiftLevels> giftLevels, giftLevelsAIE;

    void OnCreate() override;
    void OnStart() override { SetLevelButtonNums(); }

    void SetLevelButtonNums();
    /// Sets every button's look from the player's progress.
    void UnlockLevels();
    /// Shows the stars that have been earned; it never takes one away.
    void SetStarsOnLevelsPreview();
    /// For another profile, which may have fewer.
    void HideStars();
    /// Makes the next level's button glow.
    void SetPulseAnim();
    void GlowPulse(Node& button, bool state);

    /// A level button was pressed.
    void GetNumFromButton(Handle<Node> button);
    void StartAlienInvasionLevel(int levelIndex);
    /// Level 1 for a new player, with no test of lives.
    void StartFirstLevel();
};

}  // namespace sf
