#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Node.h"
#include "playfield/level/QvLevel.h"

namespace sf {

class Label;
class ParticleEffect;
class QvBooster;
class QvMainScript;

/// The field of the main mode and the state of the level being played on it. Cells are in row-major order from the
/// top left, and each holds at most one object as its child. The sources in grid/ divide it by topic.
class QvGrid : public Component {
public:
    struct BrickSamples {
        QvLevel::brickTypes brickType;
        Template sample;
    };
    /// A layout's children are its cells, row by row from the top, each row from right to left.
    struct GridLayout {
        Template gridPrefab;
        int gridWidth = 0;
    };

    static inline Handle<QvGrid> Instance;

    std::vector<BrickSamples> brickSamples;
    std::vector<GridLayout> gridLayouts;
    Handle<QvMainScript> mainScript;
    Handle<QvBooster> boosterScript;
    /// The danger sign, and the parent of its pictures.
    Handle<Node> warning;
    Handle<Node> warnignSignsHolder;
    /// The win's celebration.
    Handle<ParticleEffect> firework;
    /// The revive sweeps' effects, from the bottom row up, and the two ends of their path.
    Handle<Node> lastRowParticle, lastRowParticle2, lastRowParticle3;
    Handle<Node> startPos, endPos;
    /// A weak turn is remarked on only with more live numbered bricks than this.
    int bricksPoorShotAvoid = 0;
    /// The text of a level to play in place of the level files, for trying one out.
    std::string draftLevel;

    QvLevel currentLevel;
    /// The level's index within its mode.
    int levelCounter = 0;
    GridLayout activeGridLayout;
    Handle<Node> grid;
    std::vector<Handle<Node>> gridSlots;
    /// The number of columns.
    int gridLength = 0;
    /// How many additional rows have entered.
    int addCounter = 0;
    /// Brick effects that the turn end waits for.
    int animationCounters = 0;
    /// The coins that a win will pay.
    int thisRoundMoney = 0;
    /// The level had no stars when it started.
    bool giveMoneyAtTheEnd = false;
    bool gameplayActive = false;
    bool won = false;
    bool gameFinished = false;
    bool warningPlayed = false;
    /// The turn end that is waiting, and the count-up of doubled coins.
    RoutineHandle movedownCrt, UpdateEarnedCoinsCrt;
    /// The objects that a running sweep will reach, from the bottom row up.
    std::vector<Handle<Node>> lastRowBricks, lastRowBricks2, lastRowBricks3;
    /// The rows have moved down and every brick has taken its turn.
    Event<> onRowsDropped;

    /// The windows over the level, and the touch state and time scale that they will give back.
    bool settingsOpen = false, shopOpen = false, helpOpen = false, setterOpen = false, giftOpen = false;
    /// The window of booster packs beside the bar is open.
    bool packsOpen = false;
    bool clickKeeper = false;
    float timeScaleKeeper = 1;

    void OnCreate() override;
    void OnStart() override { RestoreSuperAim(); }
    void OnUpdate() override { CountDownSuperAim(); }

    // Cells

    int CellCount() const { return static_cast<int>(gridSlots.size()); }
    int Rows() const { return gridLength > 0 ? CellCount() / gridLength : 0; }
    /// Absent outside the grid.
    Handle<Node> CellAt(int row, int column) const;
    /// Absent outside the grid and for an empty cell.
    Handle<Node> ObjectAt(int row, int column) const;
    Handle<Node> ObjectAt(int index) const;
    /// The component of that type on each cell's object, in cell order.
    template <class T>
    std::vector<Handle<T>> Objects() const {
        std::vector<Handle<T>> found;
        for (int index = 0; index < CellCount(); ++index) {
            const Handle<Node> object = ObjectAt(index);
            if (const Handle<T> match = object ? object->Get<T>() : nullptr) found.push_back(match);
        }
        return found;
    }
    /// A numbered or special brick that has not been destroyed.
    static bool IsLiveBrick(Handle<Node> object);

    // Building the field

    /// Whether a level of the current mode can be played; if not, the player is told.
    bool CheckLevel(int levelIndex) const;
    /// Takes a fresh copy of the level; one that cannot be read leaves the last copy.
    void GetCurrentLevel();
    /// The level's best result in the current mode; nothing in a mode without stars.
    std::optional<int> BestStars() const;
    void GenerateGrid();
    void IntialGridSetup();
    /// Makes a slot's object in a cell. A fed row passes row -1, which its first turn step brings to 0.
    void GenerateBrick(Node& cell, QvLevel::GameGridSlot slot, int row, int column);
    /// Marks play active and lets the special objects collect their targets.
    void SetUpObjects();
    /// The points for three stars, estimated from the level's bricks.
    float ThreeStarPointsAmount() const;
    /// Empty for a kind that has no object.
    Template GetSampleFromEnum(QvLevel::brickTypes kind) const;
    /// Gives an object's cell the scale that this field's width needs.
    void RescaleBrick(Node& object) const;
    static void ResetParentScale(Node& transform) { transform.SetScale(1); }

    // The turn's end

    /// Ends the turn; one that is still waiting is replaced, so the field drops once.
    void MoveDownBlocks();
    Routine MoveDownWaiter();
    void AfterMoveDownWaiter();
    /// From the turn's end, or a continue, until the next shot is allowed.
    bool TurnResolving() const { return movedownCrt || enableShootCrt_ || sweepCrt_; }
    /// True when no live brick is left.
    bool CheckEverythihing() const;
    /// Starts the win when the field is clear and every row has entered.
    bool CheckWin();
    /// True when a live brick stands in the bottom row.
    bool CheckLastRow();
    void GameLost();
    Routine ShowWarning();
    Routine WaitForEnableShoot(float seconds);
    /// Lets the player shoot, or in a regular level moves on at once when the field has been cleared meanwhile.
    void LeadOn();
    void EnableShootAfterMove();
    void CheckBricksPoorShot() const;
    bool HasMoreThanBricks() const;

    // Starting and leaving levels

    void StartLevelFromMenu();
    /// Builds a level and hands over to the before-level routine.
    void SetLevel(int levelNum);
    /// The same, with the ball count of the level held so far and the ball powers left on.
    void SetAIELevel(int levelNum);
    void PlayNextLevel();
    void ReplayLevel();
    void Restart();
    void RestartFromSettings();
    /// Clears the field and the balls in flight, stops whatever the turn was doing and hides the level's interface.
    void DeleteAllObjectsBricks();
    /// Clears the cells and the held rows only.
    void DeleteAllObjectsOnScene();
    void GoToLevelMenu();
    void GoToMainMenu();

    // Windows over the level

    void PauseSettings();
    void HelpWindow();
    /// Opens the booster packs over the level, which waits meanwhile.
    void PacksWindow();
    void ShopSettings();
    /// Closes the pause, help, shop or packs window and resumes.
    void ContinueGamePlay();
    /// Whether one of those windows holds the game.
    bool Paused() const { return settingsOpen || helpOpen || shopOpen || packsOpen; }
    void ToggleClickables(bool state);
    void ShowHud(bool /*hudState*/) {}

    // Winning, and playing on after a loss

    Routine GameWon();
    void GameWonCheat();
    void DoubleEarnedMoneyReward();
    Routine UpdateEarnedCoins();
    void ContinueFor100();
    void ContinueRewardRevive();
    Routine DestoryLastThreeRowsEffect();
    /// What a sweep does to one object of a row.
    void DestoryLastThreeRowsEffectCnt(int index, const std::vector<Handle<Node>>& row);
    Routine DestroyLastRowEffect();
    Routine CheckWinAfter();

    // Super aim

    bool superAimBooster = false;
    float timerDuration = 300;
    float timerSuperAim = 0;
    Handle<Label> minutesText, minutes2Text, dotsText, secondsText, seconds2Text;
    Handle<Node> superAimAnim, startPosition, endPosition;
    Handle<ParticleEffect> superAimParticle;

    void SuperAimBooster();
    Routine MoveSuperAim();
    Routine SuperAimParticle();
    /// Stores and shows the seconds left.
    void UpdateTimer(float seconds);
    void FinishAimBooster();
    void ResetTimer();
    void RestoreSuperAim();
    void CountDownSuperAim();

    // Props

    /// A random prop was granted for this level start.
    bool startingWithProp = false;
    Handle<ParticleEffect> boosterAppear;

    void PutPropOnGrid(QvLevel::brickTypes brickType);
    void PlaceSelectedProp(QvLevel::brickTypes brickType);
    void ChoseRandomProps(bool includeFireIce);
    Routine ShowNewProp(Handle<Node> prop);
    void StartWithPaidProp(int propIndex);

private:
    QvLevel ReadLevel(int levelIndex) const;
    std::string LevelName() const;
    void RefreshColourBooster() const;

    void RemoveMetalBlocks();
    void RemoveSpentItems();
    void ClearBottomRow();
    void DropRows();
    void FeedTopRow();
    /// True when poison took the last live brick.
    bool GiveBricksTheirTurn();
    bool LetAliensDivide();
    /// Every live brick in the bottom row waits for an effect that will destroy it.
    bool LastRowIsClaimed() const;
    Routine AwaitClaimedBricks();

    void PrepareLevel();
    void StopTurn();
    void CloseEndWindows();
    bool WindowsRefused() const;
    bool PauseRefused() const;
    void HoldGame();
    /// Holds the game under a window that waits for the player; false when the moment refuses it.
    bool OpenOverLevel(bool& open, Handle<Node> window);

    void StartWin();
    void PayLevelCoins();
    void CreditLevelCoins();
    void ResumeAfterLoss(Routine sweep);
    Routine Sweep(int rows);

    RoutineHandle enableShootCrt_;
    RoutineHandle sweepCrt_;
    RoutineHandle winCrt_;
};

}  // namespace sf
