#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "playfield/level/QvLevel.h"

namespace sf {

class Button;
class Label;

/// The screen before a level: its miniature and the props on sale. It also keeps the props that arrive unbought: the
/// chosen random one, the timed offers and the help props that rewards owe.
class QvLevelSetter : public Component {
public:
    static constexpr int kPropPrice = 100;
    /// The miniature is a square of this many cells a side.
    static constexpr int kMiniatureColumns = 11;

    /// A prop on sale, or a kind of random prop.
    struct SetterProp {
        Handle<Node> propPreview, price, tick;
        Handle<Button> button;
        int propIndex = 0;
        /// It is the one being looked at, or the chosen random prop.
        bool isActive = false;
        bool isBought = false;
        /// It is a ball power instead of an object.
        bool strongerBall = false;
        bool bounceBall = false;
        QvLevel::brickTypes brickType = QvLevel::brickTypes::None;
        std::string propName, propDescrpition;
    };

    struct MiniPropPreview {
        Template miniProp;
        QvLevel::brickTypes brickType = QvLevel::brickTypes::None;
    };

    static inline Handle<QvLevelSetter> Instance;

    std::vector<SetterProp> propSetters, randomProps;
    std::vector<MiniPropPreview> miniPropPrefabs;
    bool propBought = false;
    /// While set, every cell that the grid makes is drawn in the miniature too.
    bool generatingSetterProps = false;
    Handle<Node> selectedPropPreview;
    Handle<Label> levelNumber, propName, propDescrpition;
    /// The miniature's cells, row by row.
    Handle<Node> brickPreviewHolder;
    Rgba red, yellow, green, blue, purple, special, glass;
    bool bounceBought = false;

    /// Clears the screen for a new level start.
    void ResetSetter();
    void OpenPropPreview(int propIndex);
    /// Buys the prop being looked at; with too few coins the store opens instead.
    void BuyProp();
    void PutBoughtPropOnGrid();
    /// Bought together, the bouncy ball serves the first turn and the strong ball the second.
    bool CheckIfBothBallsPurchase() const;

    void SetRandomPropWindow(QvLevel::brickTypes brickType);
    QvLevel::brickTypes GetSelectedRandomProp() const;

    /// Owes one prop to the next level start.
    static void GiveHelpProp(QvLevel::brickTypes propType);
    void CheckIfHelpPropsAvailable();
    Routine CheckHelpProps();
    /// Starts or extends the timed offer of one, two or three random props a level.
    static void AddRandomPropHours(int propAmount, int hoursAmount);

    /// Draws the level's cell of row `i` and column `j` in the miniature.
    void GenerateMiniProp(QvLevel::brickTypes brickType, int i, int j, float rot, int squareHit, int triangleHit);
    /// Empties the miniature, so that nothing of the last level shows in the next.
    void ClearMiniature();
    Rgba GetColorFromHitAmount(int hitAmount) const;

    void OnCreate() override;
};

}  // namespace sf
