#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace sf {

class Animator;
class Label;
class ParticleEffect;
class QvBrick;
class QvGrid;
class QvHitCatcher;
class QvMainScript;
class QvScore;

/// In the order of the bar, which is the order in which they unlock.
enum class BoosterKind { Decrease, LastRow, PlusBalls, Column, Metal, SuperAim, Timer, Colour };

/// The booster bar under the play field, and what each of its eight boosters does between two volleys.
class QvBooster : public Component {
public:
    /// What the plus-balls booster adds.
    static constexpr int kExtraBalls = 15;
    static constexpr int kColourCount = 5;
    /// In the order of the bricks' colour indices.
    static constexpr std::array<std::string_view, kColourCount> kColourNames{"purple", "green", "red", "yellow",
                                                                             "blue"};

    static inline Handle<QvBooster> Instance;

    Handle<QvMainScript> mainScript;
    Handle<QvGrid> gridScript;
    Handle<QvScore> scoreScript;

    int singleBoosterPrice = 250;
    /// While set, no button does anything.
    bool blockedClick = false;
    /// A booster is at work: aiming, the in-level windows, the other boosters and the turn end wait for it.
    bool animRunning = false;

    /// Each button's count, padlock, count background, buy badge and the animation that greets a purchase.
    /// `BoosterSlot` groups them by booster.
    Handle<Label> decreaseText, lastRowText, plusBallText, columnDestroyText;
    Handle<Label> metalBoosterText, aimBoosterText, timerBoosterText, colorBoosterText;
    Handle<Node> decreasePdl, lastRowPdl, plusBallPdl, columnPdl;
    Handle<Node> metalBoosterPdl, aimBoosterPdl, timerBoosterPdl, colorBoosterPdl;
    Handle<Node> decreaseamountBg, lastRowAmountBg, plusBallAmountBg, columnAmountBg;
    Handle<Node> metalBoosterAmountBg, aimBoosterAmountBg, timerBoosterAmountBg, colorBoosterAmountBg;
    Handle<Node> decreaseBuy, lastRowBuy, plusBallBuy, columnBuy;
    Handle<Node> metalBoosterBuy, aimBoosterBuy, timerBoosterBuy, colorBoosterBuy;
    Handle<Animator> DecreaseBoosterParent, LastRowBoosterParent, PlusBallBoosterParent, ColumnDestroyParent;
    Handle<Animator> MetalBoosterParent, aimBoosterParent, TimerBoosterParent, ColorBoosterParent;

    /// Marks on the bar: blocks are laid, super aim runs, and the colour booster has nothing to act on.
    Handle<Node> metalEnabled, aimEnabled, colorEnabled;

    /// Shown while their booster's animation plays.
    Handle<Node> decereaseAnimHolder, lastRowAnimHolder, plusBallAnimHolder, columnAnimHolder;
    Handle<Animator> lastRowAnim, columnAnim;
    /// Where the last-row booster found the lowest brick.
    int rowNumber = 0;
    int gridY = 0;
    /// The last numbered and special bricks that the decrease booster reached.
    Handle<QvBrick> brickScript;
    Handle<QvHitCatcher> hitCatcherScript;

    /// Holds what a booster asks the player. It sinks while the shade is up, so that the bricks stand before it.
    Handle<Node> shatterfieldCanvas;
    /// Darkens all but the bricks while the column booster waits for a tap.
    Handle<Node> boosterShade;
    bool canDestroyColumn = false;
    int columnNum = 0;

    /// The panel on which a colour is chosen, and the layer behind it.
    Handle<Node> colorBoosterParent, backg;
    std::array<Handle<Node>, kColourCount> colorBoosterButtons;
    Handle<Animator> colorBooster;
    Handle<ParticleEffect> colorBoosterParticle;

    /// Metal blocks were laid in this turn.
    bool metalBooster = false;
    /// Marks the middle of the field.
    Handle<Node> boosterCenterHelp;
    Template MetalBrickBooster;

    /// The rows that the timer booster lifted off the field, newest last. Each has one holder for each column.
    Handle<Node> bricksDeposite;
    Template newRow, newCell;
    /// The object that is being moved between the field and a held row, or up by one cell.
    Handle<Node> childKeeper;
    Handle<Animator> timer;
    Handle<ParticleEffect> timerParticle, timerParticle2;

    std::vector<Handle<Node>> activeMessages;
    bool messageShowing = false;

    /// Refreshes the whole bar, unlocking what the player's progress has earned.
    void CheckBoosterAvailability();
    void UpdateBoosterUI();
    void UpdateTextUI();
    /// Shows the buy badge of each unlocked booster that is out of stock.
    void SetBoosterPurchaseOption();
    static bool SetBoosterShowcase(int amount) { return amount == 0; }
    void AddDecreaseAmount(int amount);
    void AddLastRowAmount(int amount);
    void AddPlusBallAmount(int amount);

    /// The eight buttons: each uses its booster, or buys one when there is none.
    void BombAnim();
    void LastRowBooster();
    void PlusBalls();
    void ColumnBreakBooster();
    void MetalBooster();
    void SuperAimBooster();
    void TimerBooster();
    void PopUpColorBooster();

    /// The effects that the animations' events set off.
    void DecreaseBooster();
    void DestroyLastRowTrigger();
    void PlusBallAnim();

    /// The player's answer to the shade. Anything but a brick lowers it with nothing spent.
    void DestroyColumn(Handle<Node> brick);
    /// The player's answer to the colour panel: one of `kColourNames`.
    void ColorBooster(std::string_view colour);
    /// Lowers the shade or closes the colour panel, with nothing spent.
    void CancelChoice();

    /// Lays the blocks at the left end of the bottom row when `increase` is set, else at the right end.
    Routine SetMetalBrickPosition(bool increase);
    Routine TimerCorutine();
    Routine MoveUp();
    /// Puts the newest held row back into the top row; false when none is held.
    bool ReturnHeldRow();
    void ClearHeldRows();

    /// Ends the turn without a volley when no live brick is left.
    Routine CheckForMoveDown();
    /// How many bricks the colour booster could take: the live numbered ones that are not glass.
    int CheckBricks() const;

    /// Drops all that belongs to the level being left: a running booster, the shade, held rows, hints, a pending gift.
    void AbandonLevel();

    /// Shows a short message unless one is showing.
    void ShowMessageObj(Handle<Node> message);
    Routine HideMessageObj(Handle<Node> message);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Handles what all presses share; true when the booster is to be used now.
    bool Press(BoosterKind kind);
    /// A refused press neither uses nor buys.
    bool Refused(BoosterKind kind) const;
    /// Whether a booster in stock may be used at this moment.
    bool ActsNow(BoosterKind kind) const;
    void Buy(BoosterKind kind);
    void Spend(BoosterKind kind);
    /// Holds the field for a booster's sequence, and hands it back.
    void BeginSequence();
    void EndSequence();
    /// The last brick fell while a booster was at work; the turn end then decides when the player may shoot.
    bool TurnEnding() const;

    Routine PowerUpNewBalls();
    Routine ClearColumn();
    void ShowShade(bool shown);
    void LowerShade();
    Routine OpenColourPanel();
    Routine CloseColourPanel();
    Routine LeaveColourPanel();
    Routine DestroyColour(int colour);
    void HideColourPanel();
    void MoveAloneObject(const Node& from, Node& to);
    void StepRowsBack();
    void HoldTopRow();
    void LiftRows();
    void RelinkAfterRise();

    bool choosingColour_ = false;
    RoutineHandle colourPanelOpening_;
};

}  // namespace sf
