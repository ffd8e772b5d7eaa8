#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace sf {

class Label;
class ScoreZone;

/// The parts of the dialog that ends a match.
class FinishPongDialog : public Component {
public:
    static inline Handle<FinishPongDialog> Instance;

    Handle<Node> shade;
    Handle<Label> Title;
    Handle<Node> astronautWinnner, astronautLoser;
    /// Against the computer it shows the totals, against a friend this match's goals.
    Handle<Node> vsAI, vsFriend;
    Handle<Label> Player1SumWins, Player1SumLosses, Player1SumTies;
    Handle<Label> Player1Socre, Player2Socre;
    /// The two captions of its button.
    Handle<Node> retryText, nextText;

    void OnCreate() override {
        if (!Instance) Instance = *this;
    }
};

/// Slides the score bars, decides the match and keeps the running totals.
class ScoreManager : public Component {
public:
    /// The bottom and the top player's.
    std::array<Handle<Node>, 2> bars;
    /// Seconds of one slide.
    float duration = 3;
    Handle<ScoreZone> scoreZoneDown, scoreZoneUp;
    int player1SumWins = 0, player1SumLosses = 0, player1SumTies = 0, alreadyPlayedVsFriend = 0;

    /// Slides the bars toward the field, and back.
    Routine MoveLifeBarUp();
    Routine MoveLifeBarDown();

    void CheckWhoWin();
    void SetScorevsAi();
    void SetPlayersScore();
    void activeNextutton() { OfferRetry(false); }
    void activeRetryButton() { OfferRetry(true); }

    void OnStart() override;

private:
    Routine SlideBars(float inward);
    /// `lead` is by how many goals player 1 is ahead.
    void FinishVsComputer(int lead);
    void FinishVsFriend(int lead);
    void OfferRetry(bool retry);
};

}  // namespace sf
