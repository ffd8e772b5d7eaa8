#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Button;
class Label;
class ParticleEffect;

/// The window that opens on a caught gift at the turn end, and the granting of what the gift holds.
class QvGiftManager : public Component {
public:
    static constexpr int kGiftPrice = 100;

    enum class GiftTypes {
        Decrease,
        LastRow,
        ColumnBooster,
        PlusBall,
        Coin,
        Mirror,
        Triple,
        Key,
        Strong,
        Bounce,
        BlackHole,
        NewBalls,
        FireBall,
    };
    /// What the tuning files call the types, in their order.
    static constexpr std::array<std::string_view, 13> kTypeNames{
        "Decrease", "LastRow", "ColumnBooster", "PlusBall",  "Coin",     "Mirror",  "Triple",
        "Key",      "Strong",  "Bounce",        "BlackHole", "NewBalls", "FireBall"};
    /// The scale to which the content grows as it leaves the box.
    static constexpr float kContentScale = 3.498511f;

    struct GiftImages {
        GiftTypes giftType = GiftTypes::Decrease;
        Handle<Node> giftSprite;
        std::string giftName, giftDescription;
    };

    static inline Handle<QvGiftManager> Instance;

    int giftAmount = 0;
    GiftTypes giftType = GiftTypes::Decrease;
    /// The content, which grows out of the box.
    Handle<Node> giftObject;
    Handle<Label> giftAmoutnText;
    Handle<Animator> giftSpine;
    /// A gift was caught in this volley and waits for the turn end.
    bool giftCaught = false;
    /// The window is up and waits for the player.
    bool giftShowing = false;
    Handle<Node> giftBrickDestroy;
    /// A taken gift's effect, waiting for the player's next turn.
    RoutineHandle giftWaiter;
    Handle<Button> coins100, claimReward, keyButton, justGet;
    /// The way to decline, shown with the other buttons.
    Handle<Button> declineButton;
    Handle<Label> giftName, giftDescription;
    Handle<ParticleEffect> fireworkParticle;
    std::vector<GiftImages> giftImages;

    /// The stored marker which says that this level's gift has been taken.
    static std::string TakenKey(int levelIndex);

    /// Opens the window and the box; ends when the buttons show.
    Routine ShowGift();
    void ShowGiftWindow();
    void ShowButtons(bool state);
    void SetSpriteOfGift(GiftTypes type);

    void GetFor100();
    void GetForKey();
    /// Takes the gift, paid for or not.
    void GiveGift();
    /// Declines it; it is offered again the next time the level is played.
    void HideGiftWindow();
    /// Cancels a taken gift's pending effect.
    void StopGiftCrt();
    /// Forgets a caught or taken gift when its level is left.
    void AbandonGift();

    Routine WaitAndTriggerBooster();
    Routine HideGift();

    void OnCreate() override;

private:
    /// False once the player has answered: the buttons can still be pressed while the window shrinks away.
    bool AwaitsAnswer() const;
    void VisitStore();
    void CloseWindow();
    void AddToStock();
    static void ApplyEffect(GiftTypes type);
};

}  // namespace sf
