#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Animator;
class CanvasGroup;
class Label;

/// Celebrates the coins won in the coin challenge and pays them. Its node is active only while that runs.
class QvGetCoinShowcase : public Component {
public:
    static inline Handle<QvGetCoinShowcase> Instance;

    Handle<CanvasGroup> coinCanvasGroup;
    Handle<Node> canvasHolder;
    /// The coins that fly off.
    Handle<Node> coin, coin2, coin3, coin4;
    /// The large coin that spins first.
    Handle<Node> spineCoin;
    Handle<Node> glow;
    Handle<Label> textAmount;
    /// The coin counter's; it has the trigger "again".
    Handle<Animator> coinAnimator;
    bool coinShowcaseRunning = false;

    /// Adds to the coins that are owed, and stores them so that a quit does not lose them.
    static void KeepPending(int coins);
    /// What an earlier run still owes.
    static int StoredPending();
    /// Starts the showcase if any coins are owed.
    static void ShowPending();

    void ShowAnimCoin(int coinAmount);

    void OnEnable() override { StartRoutine(Showcase()); }
    void OnDisable() override { coinShowcaseRunning = false; }

private:
    void ResetPose();
    Routine Showcase();
    Routine Fly(Handle<Node> flyer);
    void Pay();
};

}  // namespace sf
