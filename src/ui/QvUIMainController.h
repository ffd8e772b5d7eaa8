#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "playfield/QvGameManager.h"
#include "progression/shop/QvBallChooser.h"

namespace sf {

class QvGetCoinShowcase;

/// The run-long main interface: every window, the tab bar, the ways between the scenes and the sequences of windows
/// that greet the player in the menu and before a level. Its sources are in ui/controller/, by topic.
class QvUIMainController : public Component {
public:
    static inline Handle<QvUIMainController> Instance;

    /// The tabs, in the order of `menuIcons`.
    enum Tab { kNoTab = -1, kStoreTab, kLevelTab, kDuelTab, kChallengeTab, kEventTab };

    /// One tab: its page and its button.
    struct MenuIcons {
        Handle<Node> menuCanvas;
        Handle<Image> buttonBg;
        Handle<Node> icon;
        /// The icon at rest, taken on the first frame.
        Vec2 iconScale{1, 1};
        Vec2 iconPos{};
        bool isOpen = false;
        Handle<Node> subMenuContainer{};
        RoutineHandle animation{};
    };

    // Windows. Each is a panel, which the animations scale; its parent is what is shown and hidden.
    Handle<Node> shopPopUpMenu, saveWindow, settingsMenu, livesWindow, rateUsWindow, welcomeBackWindow, connectFb;
    Handle<Node> dailyRewardWindow, questWindow, piggyBankWindow, luckyTimeWindow, lukcyTimePopup, shopWindow;
    Handle<Node> profileWindow, leaderBoardWindow, stickerWindow, alienInvasionWindow, alienInvasionLevel;
    Handle<Node> duelEventWindow, doubleChallengeRewardWindow, ufoPopUp;
    /// The level list; its parent is the whole menu screen.
    Handle<Node> levelWindow;
    /// The play field builds these, so they are absent in other scenes.
    Handle<Node> winWindow, failWindow, gSettingsMenu, helpWindow, giftWindow, levelSetter, propGetter, helpBallsWindow;
    Handle<Node> packsWindow;

    // Parts of windows and screens.
    Handle<Node> gSettignsPopUp, levelSetterPropPreview;
    Handle<Node> purchaseSucceedMenu, purchaseFailMenu;
    Handle<Node> featureShop, boosterShop, skinsShop;
    /// The tab bar; and what appears in and goes from the top bar while the store is open over a level.
    Handle<Node> menuBar, gameShopX, gameShopHide;
    Handle<Image> blackFade;
    Handle<Node> clickBlockCanvas, shortLoading;
    Handle<Button> doubleCoinsWinButton, dailyRewardAdsButton;
    Handle<QvGetCoinShowcase> coinShowcaseScript;

    // Labels. Those of the play field's windows are absent in other scenes.
    Handle<Label> shopPopUpText, localDate, cloudDate, levelNumSetter, doubleRewardCountdownMenu, propsAmount;
    Handle<Label> heartsMainMenu, coinsShop, coinsPauseHud, hearsLevelFail;
    Handle<Label> starsMainMenu, StarsShop, StarsPauseHud, starsAmountProfile, keyText;
    Handle<Label> decreaseBoosterText, lastRowBoosterText, plusBallBoosterText, columnDestroyBoosterText;
    Handle<Label> colorBoosterText, blockBoosterText, timerBoosterText, superAimBooster;
    Handle<Label> livesAmountMain, livesAmountWindow, livesPauseHud, livesCountdownMain, livesCountdownWindow;
    Handle<Label> ballsBestScore, snakeBestScore, golfBestsScore, hideBestScore, arcanoidBestScore;
    Handle<Label> ballsBestScoreProfile, snakeBestScoreProfile, golfBestsScoreProfile, hideBestScoreProfile,
        arcanoidBestScoreProfile;

    // The tab bar and the level list.
    std::vector<MenuIcons> menuIcons;
    /// The colours of a closed and of the open tab's button.
    Rgba regular, selected;
    float iconScaleSize = 1.2f;
    float iconMoveUpStep = 13;
    Handle<Node> levelContent;
    /// Where `levelContent` stands when it shows its last and its first row.
    Vec2 levelContentTop, levelContentBottom;
    float levelCellHeight = 0;
    /// The first and the last level's button, and the height between them.
    Handle<Node> levelBoxFirst, levelBoxLast;
    float distance = 0;

    // Which windows are open.
    bool shopPopUpOpen = false, saveOpen = false, settingsOpen = false, livesWindowOpen = false;
    bool rateUsOpen = false, welcomeBackOpen = false, loginOpen = false, rewardsOpen = false;
    bool questWindowOpen = false, piggyOpen = false, luckyTimeOpen = false, luckyTimePopupOpen = false;
    bool shopOpen = false, profileOpen = false, stickersOpen = false, leaderboardOpen = false, eventNotifOpen = false;
    bool alienInvasionWindowOpen = false, alienInvasionLevelOpen = false, doubleChallengeOpen = false;
    bool ufoNotifOpen = false, winOpen = false, failOpen = false, giftOpen = false;
    bool levelSetterOpen = false, propGetterOpen = false, helpBallsWindowOpen = false;

    /// Some window is growing in; some window is shrinking away.
    bool showRunning = false, hideRunning = false;
    /// The next request for the dim layer is skipped.
    bool dontHideFader = false;
    bool faderOnGlobal = false;
    /// The plain menu shows, with no window over it.
    bool mainOpen = false;
    /// A level is in play, paused or not.
    bool gamePlayRunning = false;
    /// The play field is being loaded at start-up and the menu is not up yet.
    bool loadingBricks = false;
    /// The store was opened from the fail window and leads back to it.
    bool failShopOpen = false;
    /// The menu screen is meant to be up.
    bool testLevelsOpen = false;
    bool canChangeBall = true;
    bool notFirstLoad = false;

    /// The menu's pop-ups or a blocking animation run; the tabs and most starts refuse meanwhile.
    bool mainMenuPopupsRunning = false;
    /// These windows have been offered in this run.
    bool eventPopUpsShown = false, rateUsShowed = false, welcomeBackShown = false;
    /// The event window's play button was pressed; the event's levels open once the pop-ups are over.
    bool eventOpenFromWindow = false, startAlienInvasion = false;
    /// Coins won in the coin challenge that the showcase has yet to pay.
    int newCoinsToGive = 0;
    bool preLevelRunning = false;
    RoutineHandle beforeStartCrt;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool RewardsOpen() const { return rewardsOpen; }
    void SetRewardsOpen(bool value) { rewardsOpen = value; }
    bool GamePlayRunning() const { return gamePlayRunning; }
    void SetGamePlayRunning(bool value) { gamePlayRunning = value; }
    bool WinOpen() const { return winOpen; }
    void SetWinOpen(bool value) { winOpen = value; }
    bool FailOpen() const { return failOpen; }
    void SetFailOpen(bool value) { failOpen = value; }
    bool ShopPopUpOpen() const { return shopPopUpOpen; }
    void SetShopPopUpOpen(bool value) { shopPopUpOpen = value; }
    bool SaveOpen() const { return saveOpen; }
    void SetSaveOpen(bool value) { saveOpen = value; }

    // The window layer. A request always takes effect, also during another; an absent panel is ignored.
    void ShowMenu(Handle<Node> panel);
    void HideMenu(Handle<Node> panel);
    /// Without animation or dim layer.
    void QuickShowMenu(Handle<Node> panel);
    void QuickHideMenu(Handle<Node> panel);
    /// Switches the dim layer; it stays on for as long as a window is open.
    void TriggerFader(bool on);
    Routine FaderChange(bool faderOn);
    bool CanNotToggle() const { return showRunning || hideRunning; }
    void BlockClickFor(float seconds);
    /// Waits until the window whose open flag this is has come and gone.
    Routine WaitForWindow(bool QvUIMainController::*open);

    // Toggles.
    void ToggleWelcomeBack();
    void ToggleLuckyTime();
    void ToggleLuckyTimePopUp();
    void ProfileToggle();
    void LeaderboardToggle();
    void MainToRewardToggle();
    void ToggleLivesWindow();
    void ToggleQuestWindow();
    void ToggleStickers();
    /// Offers doubled challenge rewards, from one whole day after the last such offer ended.
    void OpenDoubleChallenge();
    void CloseDoubleChallenge();
    void MainToEventNotifToggle();
    void RateUsToggle();
    void MainToSettignsToggle();
    void MainToShopToggle();
    void ResetShopPosition();
    void ToggleAlienInvasionWindow();
    void ToggleAlienInvasionLevel();
    void CloseLevelSetter();
    void CloseHelpBallWindow();
    void ClosePropGetter();
    void GiftToggle();
    void PiggyBankToggle();
    void UfoPopUpToggle();
    void SaveQuestionTrigger();
    void FbLoadingToggle() {}
    void ShowTaskPanel() {}

    // The message box. It shows any text, or a picture for these two.
    static constexpr std::string_view kPurchaseSucceeded = "successPurchase";
    static constexpr std::string_view kPurchaseFailed = "failPurchase";
    /// Opens it, or closes it when it is open.
    void SendPopUpToggle(std::string_view text);
    /// Fills and shows it, leaving `shopPopUpOpen` to the caller.
    void SendPopUp(std::string_view text);
    void CloseMessageBox();
    void ShowPurchasSuccessfulnotif();
    void LanguagesNotAvailable();

    // The back key and other plain controls.
    /// Closes the topmost window, or pauses the level.
    void TurnOffCurrentMenu();
    void AndroidBackClicked() { TurnOffCurrentMenu(); }
    void GamePlayPause();
    void ContinueGameplay();
    void OpenHelp();
    void SoundToggle();
    void MusicToggle();
    void GoToPrivacyPolicy();
    void OpenContactUs();
    void QuitFunction();
    void SetCloudDateSave();
    void SetLocalDateSave();

    // Tabs.
    void TurnOnMenu(int tab);
    /// Refreshes the challenges' best scores and the countdown of doubled rewards.
    void UpdateChallengeScore();
    /// Scrolls the map to the next level.
    void SetLevelContentPos();
    void SetLengthOfScrollArea();
    void SetUIEffects() { SetLevelContentPos(); }
    void UpdatePropsAmount();

    // Into the menu.
    void MainToLevelToggle();
    /// Ends every way into the menu but the return from the duel or a challenge.
    Routine WaitForLevelLoad();
    void ResetSceneToLevel();
    void LoadingBricksFalse() { loadingBricks = false; }
    /// Clears the play field in place and goes back to the map.
    void ResetSceneAndLevelChoose();
    /// Changes the ball's skin by building the play field anew.
    void ResetAndChangeBall(QvBallChooser::BallSkins skin);

    // The duel and the challenges.
    void StartDuel(int level);
    /// 1 is against the computer, 2 against a friend.
    void StartPong(int mode);
    void FinishLevelStartDuel();
    void Start100Balls();
    void StartCoin();
    void StartGolf();
    void StartHidden();
    void StartSnake();
    void StartArcanoid();
    /// Back to the menu; `kNoTab` keeps the tab that was open.
    void BackToMainFromMinigame(int tab);
    void DuelPongToMainReturn(int tab);

    // A level, as the menu sees it.
    void CloseLevelStartGame(int levelIndex);
    /// Leaves the menu for an event level without setting one up.
    void CloseLevelStartAIELevel(int levelIndex);
    void BeginGameplay();
    void RestartLevel();
    /// Leave a level from its win, fail and pause window.
    void MainToWinToggle();
    void MainTFailToggle();
    void MainToGSettingsToggle();
    /// From the fail window to the store, and back.
    void FailToShop();
    /// Puts the menu screen over a level with only the store to be had, or takes it away.
    void ShowStoreOverLevel(bool shown);

    // The pop-ups on entering the menu.
    Routine CheckForMainMenuPopUps();
    Routine CheckToShowRateUsWindow();
    Routine CheckUnlockedEvents();
    void OnRateUsClick();
    /// The event window's play button.
    void OpenEventFromWindow();
    /// Opens the event's levels at the end of the next run of pop-ups.
    void OpenEventFromWindow(QvGameManager::LevelMode levelMode);

    // Before a level.
    /// Starts the windows and props that come between a level's set-up and its first shot.
    void BeforeStartPopUps();
    void StartWithPaidProp(int prop);

private:
    /// A window that is open or on the move.
    struct LiveWindow {
        enum class State { Showing, Open, Hiding };

        Handle<Node> panel;
        Vec2 fullScale;
        State state = State::Open;
        RoutineHandle animation{};
    };
    struct Challenge;

    LiveWindow& TakeOver(Node& panel, LiveWindow::State state);
    void FinishAnimation(Handle<Node> panel);
    void RefreshWindowState();
    bool AnyWindowDims() const;
    void SetDimLayer(bool on);
    Routine GrowIn(Handle<Node> panel, Vec2 fullScale);
    Routine ShrinkAway(Handle<Node> panel, Vec2 fullScale);
    void Flip(Handle<Node> panel, bool& open);
    void FlipOverMenu(Handle<Node> panel, bool& open);
    void Close(Handle<Node> panel, bool& open);

    void AnimateTab(MenuIcons& tab);
    Routine MoveTabIcon(Handle<Image> button, Handle<Node> icon, Rgba colour, float height, Vec2 scale);

    void ShowMenuScreen(bool shown);
    void LeaveMenuForLevel(int levelIndex);
    void ReturnToMap();
    Routine ResetField();
    Routine OpenModePanel();
    /// Whether the menu may leave for a level or a scene now. Two ways out pressed together, or one pressed while the
    /// menu is already on its way to a scene, would leave a level under a challenge or the menu over a duel.
    bool MayDepart();
    bool StartChallenge(const Challenge& challenge);
    Routine StartChallengeLevel(int scene);
    Routine StartDuelScene();
    Routine LoadOnceWindowsRest(int scene);
    /// Switches the whole interface off until the player returns.
    void StandAside();
    Routine ReturnFromScene(int tab);
    Routine WaitToChangeBall(QvBallChooser::BallSkins skin);

    void ShowPendingCoins();
    Routine GreetReturningPlayer();
    Routine PrepareLevelStart();
    Routine OfferProps();
    Routine PlaceChosenProp();
    Routine PlaceTimedProps();
    Routine PlaceRandomProps(int count);
    Routine OfferHelpBalls();

    std::vector<LiveWindow> liveWindows_;
    RoutineHandle popUpQueue_;
    std::int64_t departedInFrame_ = -1;
    bool departingToScene_ = false;
};

}  // namespace sf
