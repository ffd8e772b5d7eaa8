#pragma once

#include <string_view>

#include "platform/scene/Node.h"
#include "playfield/aim/AimPreview.h"

namespace sf {

class Body;
class Button;
class Label;
class PressArea;
class QvBottomEdge;
class QvGrid;
class QvScore;
class QvSlider;
class ScrollView;

/// The shot driver of the main mode: the aim, the volley, the balls and their powers. The sources in shot/ divide it
/// by topic. Every ball is either in play, below `ballSpawnFolder`, or in the pool.
class QvMainScript : public Component {
public:
    /// The kinds that `PowerBall` takes.
    enum Power { kStrong = 1, kBouncy = 2, kMirror = 3, kTriple = 4 };
    /// Every preview keeps its super-aim contacts in the same record.
    using AimParts = AimPreview::AimParts;
    using AimPartsMirror = AimParts;
    using AimPartsTripleBalls = AimParts;

    static inline Handle<QvMainScript> Instance;

    /// Of every ball, in units a second.
    float speed = 0;
    Handle<QvGrid> gridScript;
    Handle<QvBottomEdge> bottomScript;
    Handle<QvScore> scoreScript;
    Handle<QvSlider> sliderScript;
    /// The play area.
    Handle<PressArea> collider;
    Handle<Node> ballSpawnFolder;
    /// The pool; it is inactive, and so are the balls in it.
    Handle<Node> ballsDepositeHolder;
    /// The launch point stays between these.
    Handle<Node> leftBallEdge, rightBallEdge;
    AimPreview mainAim, mirrorAim, secondAim, thirdAim;

    /// The ball counts at the launch points, and their holders.
    Handle<Label> ballsText, secondBallsText, thirdBallsText;
    Handle<Node> textCanvas, SecondBallCanvas, ThirdBallCanvas;
    Handle<Node> overlayCanvas;
    /// The level's end windows, which leaving for the level map closes.
    Handle<Node> WinMenu, FailMenu;
    Handle<Label> levelNum;
    Handle<Label> coinAmountCorner;
    Handle<Node> startSign;
    /// The recall button, which takes the booster bar's place during a volley.
    Handle<Node> returnButton;
    Handle<Node> boosterHolder;
    Handle<ScrollView> boostersScroll;
    Handle<Button> decraseBooster, lastRowBooster, plusBallBooster, columnBooster;
    Handle<Button> metalBooster, timerBooster, colorBooster, aimBooster;
    Handle<Node> questionRedDot;

    /// The launch ball, which leaves last, and the recipe of the others.
    Handle<Node> mainBall;
    Template ballSample;
    /// Where the launch ball starts a level, and the height at which it always rests.
    Vec2 ballStart;
    float ballStartY = 0;
    Vec2 shootStart;
    /// The balls of a volley, the launch ball included, and those collected for the next.
    int ballsAmount = 0;
    int extraBallsAmount = 0;
    /// The live bricks on the field.
    int bricksAmount = 0;
    int extraCoins = 0;
    /// The ball that is still to leave last; `mainBall` changes as soon as one lands.
    Handle<Body> rigidbody2D;
    /// The pool balls shot in this volley from all launch points together.
    int globalShootCounter = 0;
    RoutineHandle aim, shoot, shootMirror, shootSecondBall, shootThirdBall, speedCoroutine;

    /// A press may start an aim.
    bool canClick = false;
    bool mouseIsDown = false;
    /// An aim routine waits for a press.
    bool coroutineStarted = false;
    bool isShooting = false;
    /// The turn in which the balls were recalled has ended.
    bool nextRow = false;
    /// The powers that are on; the first is strong or bouncy.
    bool powerBall = false;
    bool mirror = false;
    bool tripleBallsPower = false;

    void OnCreate() override;
    void OnStart() override;
    void OnPress() override;

    // Aiming

    /// Whether a press on the play area would start an aim now.
    bool ReadyForShot() const;
    /// The pointer is held and the preview shows.
    bool Aiming() const { return aim && !coroutineStarted; }
    bool SuperAimAvailable() const;
    Routine Aim();
    void PreAimSettigns();
    void AimFunction(float rotation);
    void AimFunctionMirror(float rotation);
    void AimFunctionTripleBalls(float rotation, AimPreview& preview);
    void AimAnchor();
    void AimAnchorMirror();
    void AimAnchorTripleBalls(AimPreview& preview);
    /// Ends an aim without a shot and waits for the next.
    void CancelAim();
    void StopAimCrt();

    // The volley

    void LevelStart();
    Routine EnableShooting();
    /// Adds the balls collected in the turn and starts a new aim.
    void EnableShoot();
    void ShootCoroutineStart();
    Routine ShootBalls(Vec2 velocity);
    Routine ShootBallsMirror(Vec2 velocity);
    Routine ShootTripleBalls(Vec2 start, Handle<Label> label, Handle<Node> labelCanvas, Vec2 velocity);
    /// Launches the pool's first ball.
    void Shoot(Vec2 start, Vec2 velocity);
    Routine ChangeSpeed();
    void ResetSpeed();
    /// Stops the start, the aim, the volley, the recall and the speed-up; the time scale stays.
    void StopCoroutines();

    // The balls' return

    /// A brick was destroyed; the last one of a regular level recalls the balls.
    void DecreaseBrickAmount();
    void ReturnBalls();
    /// Flies one ball to the launch ball.
    Routine ReturnBalls(Handle<Node> ball);
    bool Recalling() const { return static_cast<bool>(recall_); }
    /// What follows every turn's end: the bar comes back, and the combo and the speed start over.
    void TidyUpAfterTurn();

    // The pool and the powers

    void GenerateOneBall();
    /// The caller raises `ballsAmount` itself.
    void GenerateMoreBalls(int count);
    void GenerateBallsDeposite();
    void ClearBallsDeposite();
    void DestroyMoreBalls(int count);
    void AddHelpBalls();
    bool InPool(const Node& ball) const { return ball.Parent() == ballsDepositeHolder; }
    /// Stops a ball and takes its mode off.
    static void RestBall(Node& ball);
    /// Carries a ball to a point, through whatever lies between.
    static Routine FlyBall(Handle<Node> ball, Vec2 to, float seconds);
    void PutInPool(Node& ball);
    /// Destroys every other ball in play and brings the launch ball to its start.
    void ResetLaunchBall();
    void SetLaunchBallSolid(bool solid);
    /// Changes the skin: `ball` replaces the launch ball, and `sample` makes the others.
    void SetShootBall(Node& ball, Template sample);
    /// The same, leaving the old launch ball be.
    void SetMainBall(Node& ball, Template sample);

    void PowerBall(int kind);
    void PowerBallOff();
    /// Takes back the balls that the mirror and triple powers lent for one volley.
    void EndVolleyPowers();
    /// Moves the triple power's launch points clear of metal blocks on one side.
    void ChangeThirdBallPosition(bool sideLeft);
    /// Writes the count of each launch point into its label.
    void ShowBallCount();

    /// Marks the help button the first time that a key is seen on this device.
    void CheckBrickFirstTime(std::string_view key);

private:
    void FollowPointer(Vec2 point);
    void HidePreviews();
    Routine Stream(Vec2 start, Vec2 velocity, Handle<Label> label, int count, Handle<Node> labelCanvas);
    void StopVolley();
    void SetSpeed(float scale);
    Routine FinishRecall();
    void GatherAtLaunchBall();
    int BallsPerLaunchPoint() const;
    void StartMirrorPower();
    void StartTriplePower();
    void PlaceExtraLaunchBalls(float secondX, float thirdX);
    void PoolExtraLaunchBalls();

    /// The balls shown at the triple power's launch points.
    Handle<Node> secondBall_, thirdBall_;
    int openStreams_ = 0;
    RoutineHandle start_, recall_;
};

}  // namespace sf
