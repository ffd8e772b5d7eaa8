/*
 * Moves the player between the menu, the play field and the duel, pong and challenge scenes. A
 * start passes its checks and MayDepart, then a routine loads the scene through
 * LoadOnceWindowsRest and StandAside hides the menu. The way back goes through
 * DuelPongToMainReturn, which shows the controller again before it starts ReturnFromScene. Scene
 * loads take time, so the routines wait for SceneIsUp before they touch what belongs to the new
 * scene, while departingToScene_ and loadingBricks hold off further requests.
 */
#include <optional>
#include <string_view>

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGameManager.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/quests/Quests.h"
#include "progression/shop/QvShopSkinSetter.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"
#include "ui/SceneIndex.h"
#include "ui/controller/MenuAdverts.h"
#include "ui/map/QvLevelTest.h"
#include "ui/sound/QvAudioController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"
#include "ui/splash/QvSplash.h"

namespace sf {
namespace {

using LevelMode = QvGameManager::LevelMode;
using DailyType = Quests::DailyType;

constexpr float kMenuSettleSeconds = 0.1f;
constexpr int kAgainstComputer = 1;
constexpr int kAgainstFriend = 2;
constexpr int kFirstArena = 1;

auto SceneIsUp(int scene) {
    return Until([scene] { return Scenes::ActiveIndex() == scene; });
}

// Modes other than these two have no tab of their own; callers must check for kNoTab or accept
// that no such tab opens.
int TabOfLevelMode() {
    switch (QvGameManager::Instance->levelMode) {
        case LevelMode::Normal:
            return QvUIMainController::kLevelTab;
        case LevelMode::AlienInvasionEvent:
            return QvUIMainController::kEventTab;
        default:
            return QvUIMainController::kNoTab;
    }
}

std::string_view ArenaName(int level) {
    switch (level) {
        case 1:
            return "1_Sport";
        case 3:
            return "2_Funfair";
        case 4:
            return "3_Holiday";
        default:
            return "";
    }
}

}  // namespace

// What StartChallenge needs to know about one challenge. Without a quest no daily quest is
// advanced, and with needsLife false the challenge can be entered with no lives left.
struct QvUIMainController::Challenge {
    int scene;
    std::string_view event;
    std::optional<DailyType> quest{};
    bool needsLife = true;
};

void QvUIMainController::ShowMenuScreen(bool shown) {
    shown ? QuickShowMenu(levelWindow) : QuickHideMenu(levelWindow);
}

void QvUIMainController::MainToLevelToggle() {
    if (!testLevelsOpen) {
        Log("debag daleko kraj");
        loadingBricks = true;
        if (mainOpen) StartRoutine(OpenModePanel());
        Log("debag daleko blize kraj");
        ResetSceneToLevel();
        mainOpen = false;
        canChangeBall = true;
        return;
    }
    // The way back stays shut until WaitForLevelLoad has seen the scene come up and cleared the
    // flag.
    if (loadingBricks) return;
    ShowMenuScreen(false);
    ReturnToMap();
    testLevelsOpen = false;
}

void QvUIMainController::ResetSceneToLevel() {
    StartRoutine(WaitForLevelLoad());
    Scenes::Load(SceneIndex::kPlayField);
    testLevelsOpen = true;
}

Routine QvUIMainController::WaitForLevelLoad() {
    co_await SceneIsUp(SceneIndex::kPlayField);
    ShowMenuScreen(true);
    co_await Seconds(kMenuSettleSeconds);
    loadingBricks = false;
    if (QvSplash::Instance) Destroy(QvSplash::Instance->StartUI);
    co_await Until([] { return QvLevelTest::Instance; });
    co_await While([this] { return CanNotToggle(); });

    gamePlayRunning = false;
    // The tab is opened before the pop-up queue starts, because TurnOnMenu does nothing once the
    // queue has set mainMenuPopupsRunning.
    if (const int tab = TabOfLevelMode(); tab != kNoTab) TurnOnMenu(tab);
    if (QvGameResources::Instance->FirsTimeLevel1()) {
        QvLevelTest::Instance->StartFirstLevel();
    } else {
        Restart(popUpQueue_, CheckForMainMenuPopUps());
    }
    shortLoading->Hide();
}

// A player who comes from an event level finds the event's levels open again.
Routine QvUIMainController::OpenModePanel() {
    co_await SceneIsUp(SceneIndex::kPlayField);
    const int tab = TabOfLevelMode();
    if (tab == kLevelTab) TurnOnMenu(tab);
    if (tab != kEventTab) co_return;
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Set directly, as ToggleAlienInvasionLevel would refuse while pop-ups run.
    // CheckForMainMenuPopUps reads the flag and leaves the panel alone instead of toggling it
    // shut.
    alienInvasionLevelOpen = true;
    alienInvasionLevel->Show();
    QuickShowMenu(alienInvasionLevel);
}

// The level only goes into the reported name; the scene loaded is the same for each. Level 3
// reports DUEL_2_Funfair_start, and a level without an arena name leaves that part empty.
void QvUIMainController::StartDuel(int level) {
    if (mainMenuPopupsRunning || !MayDepart()) return;
    QvAudioController::Instance->VolumeDown();
    StartRoutine(StartDuelScene());
    ReportClick(fmt::format("DUEL_{}_start", ArenaName(level)));
}

void QvUIMainController::StartPong(int mode) {
    if (!MayDepart()) return;
    std::string_view opponent;
    // Another mode leaves pongMode as it was and reports an empty opponent, but the scene is
    // loaded all the same.
    if (mode == kAgainstComputer || mode == kAgainstFriend) {
        QvGameManager::Instance->pongMode = mode;
        opponent = mode == kAgainstFriend ? "friend" : "computer";
    }
    Input::SetMultiTouch(true);
    Quests::Instance->UpdateDailyQuests(DailyType::Pong);
    StartRoutine(StartDuelScene());
    ReportClick(fmt::format("PONG_{}_start", opponent));
}

void QvUIMainController::FinishLevelStartDuel() {
    Close(winWindow, winOpen);
    MenuAdverts::HideBanner();
    // The mode chosen last may be the one for two players.
    Input::SetMultiTouch(true);
    StartDuel(kFirstArena);
    QvAudioController::Instance->StartMainTheme(true);
}

void QvUIMainController::Start100Balls() {
    StartChallenge({SceneIndex::kHundredBalls, "chl_Balls100Started", DailyType::C_100});
}

void QvUIMainController::StartCoin() {
    // The time of play is stored only for a start that was accepted, so a refused tap does not
    // count as having played.
    if (!StartChallenge({.scene = SceneIndex::kCoins, .event = "chl_CoinStarted", .needsLife = false})) return;
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::ufoCoinClick);
    Prefs::SetDate("coinLastPlayed", DateTime::Now());
}

void QvUIMainController::StartGolf() {
    StartChallenge({SceneIndex::kGolf, "chl_GolfStarted", DailyType::C_Glof});
}

void QvUIMainController::StartHidden() {
    StartChallenge({SceneIndex::kHideAndSeek, "chl_HiddenStarted", DailyType::C_Hidden});
}

void QvUIMainController::StartSnake() {
    StartChallenge({SceneIndex::kSnake, "chl_SnakeStarted", DailyType::C_Snake});
}

void QvUIMainController::StartArcanoid() {
    StartChallenge({SceneIndex::kArcanoid, "chl_ArcanoidStarted", DailyType::C_Arcanoid});
}

// Claims the departure as well as testing for it: a true result uses up this frame. The frame
// number stops a second request in the same frame, and departingToScene_ stops those that come
// while the scene is still loading.
bool QvUIMainController::MayDepart() {
    if (departingToScene_ || departedInFrame_ == Time::Frame()) return false;
    departedInFrame_ = Time::Frame();
    return true;
}

bool QvUIMainController::StartChallenge(const Challenge& challenge) {
    if (mainMenuPopupsRunning) return false;
    if (challenge.needsLife && QvLifeManager::Instance->HasNoLives()) return false;
    // Asked last, so that a start refused for pop-ups or missing lives does not claim the frame.
    if (!MayDepart()) return false;
    if (challenge.quest) Quests::Instance->UpdateDailyQuests(*challenge.quest);
    StartRoutine(StartChallengeLevel(challenge.scene));
    ReportClick(challenge.event);
    return true;
}

Routine QvUIMainController::StartChallengeLevel(int scene) {
    co_await LoadOnceWindowsRest(scene);
    MenuAdverts::ShowBanner();
    StandAside();
}

Routine QvUIMainController::StartDuelScene() {
    co_await LoadOnceWindowsRest(SceneIndex::kDuel);
    StandAside();
}

Routine QvUIMainController::LoadOnceWindowsRest(int scene) {
    departingToScene_ = true;
    // Windows still moving are let finish first, as the controller lives on across scenes and
    // takes them with it.
    co_await While([this] { return CanNotToggle(); });
    Scenes::Load(scene);
    co_await SceneIsUp(scene);
    // Must be cleared before the caller reaches StandAside. Hiding the controller ends its
    // routines, and a flag left true would make MayDepart refuse from then on.
    departingToScene_ = false;
}

// Hiding the node runs OnDisable and stops the routine that called this, so it has to be the last
// step of that routine and the hiding the last step here.
void QvUIMainController::StandAside() {
    QvAudioController::Instance->VolumeDown();
    ShowMenuScreen(false);
    testLevelsOpen = false;
    node().Hide();
}

void QvUIMainController::BackToMainFromMinigame(int tab) {
    if (tab != kLevelTab) MenuAdverts::ShowInterstitial(Location::ChallengeFinished);
    MenuAdverts::HideBanner();
    DuelPongToMainReturn(tab);
}

void QvUIMainController::DuelPongToMainReturn(int tab) {
    // The node comes first, since ReturnFromScene is a routine of this controller and needs it
    // active to run.
    node().Show();
    // A duel entered from the win window has left that level behind.
    if (gamePlayRunning && tab == kNoTab) tab = TabOfLevelMode();
    // Cleared only after the test above, which needs to know whether a level was being played.
    gamePlayRunning = false;
    canChangeBall = true;
    StartRoutine(ReturnFromScene(tab));
    Input::SetMultiTouch(false);
}

Routine QvUIMainController::ReturnFromScene(int tab) {
    Scenes::Load(SceneIndex::kPlayField);
    // Shown now, so that the empty field is never seen.
    ShowMenuScreen(true);
    // Leaving may have stopped a tab in mid-move.
    for (MenuIcons& entry : menuIcons) AnimateTab(entry);
    co_await SceneIsUp(SceneIndex::kPlayField);
    testLevelsOpen = true;
    co_await EndOfFrame();
    // With no tab asked for, the one that was open stays open and only its scores are brought up
    // to date.
    if (tab == kNoTab) {
        UpdateChallengeScore();
    } else {
        TurnOnMenu(tab);
    }
    ShowPendingCoins();
}

void QvUIMainController::ResetAndChangeBall(QvBallChooser::BallSkins skin) {
    StartRoutine(WaitToChangeBall(skin));
}

Routine QvUIMainController::WaitToChangeBall(QvBallChooser::BallSkins skin) {
    Scenes::Load(SceneIndex::kSkinChange);
    co_await SceneIsUp(SceneIndex::kSkinChange);
    // The skin is set between the two loads: once kSkinChange is the active scene, and before the
    // play field is loaded again.
    QvBallChooser::Instance->activeBallskin = skin;
    QvShopSkinSetter::Instance->UpdateSkinButtons(skin);
    Scenes::Load(SceneIndex::kPlayField);
    TurnOnMenu(kStoreTab);
}

}  // namespace sf
