#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_events.h"
#include "core/helpers/frame_rate_meter.h"
#include "core/tutorial/tutorial_type.h"
#include "engine/tween/tweens.h"
#include "hero/rescue/friend.h"
#include "meta/missions/mission_colors.h"

namespace dravik {

class BoostControl;
class CoinText;
class Faces;
class InfoPopup;
class LevelManager;
class MenuScreen;
class MenuSystem;
class NotConnected;
class MissionItem;
class PlayerControl;
class Powerup;
class WinMenu;
struct DifficultyData;
struct Weapon;

/// The hub of the main scene: it owns the game's state, carries a run from the home screen and back, and hands out the
/// other managers. Its members are grouped by duty, and each duty has its own source file.
class GameManager final : public Component, public GameEvents {
 public:
  static void Describe(Type<GameManager>& type);

  static inline Ref<GameManager> instance;

  // ---- State and the other managers: core/game_manager.cpp ----

  static GAMESTATE GameState() { return instance->gameState; }
  static GAMESTATE CurrentState() { return GameState(); }
  /// Only stores the state: no event is raised. While the game is paused, `Playing` or `Boss` is the state that the
  /// resume returns to, for a trigger may be met in the frame in which the game pauses.
  static void SetGameState(GAMESTATE state);
  /// `Playing` or `Boss`.
  static bool IsInPlay() { return GameState() == GAMESTATE::Playing || GameState() == GAMESTATE::Boss; }
  /// `Boss`, or a pause in it.
  static bool IsInBossFight();

  static Ref<PlayerControl> Player() { return instance->player; }
  static Ref<dravik::LevelManager> LevelManager() { return instance->levelManager; }
  static Ref<dravik::MenuSystem> MenuSystem() { return instance->menuSystem; }
  static Ref<BoostControl> boostControl() { return instance->_boostControl; }
  static Ref<SceneObject> HitObject() { return instance->hitObject; }
  static void SetHitObject(Ref<SceneObject> object) { instance->hitObject = object; }
  Ref<SceneObject> CanvasTransform() const { return canvasGo; }

  static void SetCursorLocation(Ref<SceneObject> control) { OnCursorLocationChenge.Raise(control); }
  static void PowerUpActive() { OnPowerActive.Raise(); }
  static void Reset() { OnReset.Raise(); }
  static void ShowUAD() { OnAdReviveButtonPress.Raise(); }

  /// Measured in debug builds only; 0 in all others.
  static inline float deviceFPS = 0;
  Ref<PlayerControl> player;
  Ref<dravik::LevelManager> levelManager;
  Ref<dravik::MenuSystem> menuSystem;
  Ref<BoostControl> _boostControl;
  Ref<CoinText> coinText;
  Ref<InfoPopup> infoPopup;
  Ref<SceneObject> canvasGo, quitWindow;
  Ref<MenuScreen> mainMenu, pauseMenu, restartMenu, storeMenu, dailyBonusMenu, bankMenu, settingsMenu, creditsMenu,
      statsMenu, skipObjectivesMenu, InsufficientCoinMenu, rateUsMenu;
  /// One companion or timed power is running.
  bool isPowersActive = false;
  static inline bool isPumoEnabled = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnQuit() override;
  void PrepareScreens();
  void ShowFrameRate();
  void HandleBackKey();
  void CloseCurrentScreen();

  GAMESTATE gameState = GAMESTATE::Menu;
  Ref<SceneObject> hitObject, cheatGRP;
  Ref<Label> textFPS;
  FrameRateMeter frameRate;
  float cacheTimeScale = 1;
  bool pausedByFocus = false;

  // ---- A run from its start to its end: core/game_manager_run.cpp ----
 public:
  void OnBoostGo();
  void HideMenuSystem();
  void OnStartGame1();
  void OnStartGame2();
  void OnStartGame3();
  void OnStartGame4();
  void OnStartGame5();
  void OnStartGameReady();
  void OnStartGamePressed();
  void HasRevived();
  static void OnGameOver() { instance->GameOver(); }
  void GameOver();
  void GameOut();
  void OnEnterStateDeath();
  void BossCome();
  void BossDied();
  void StartVexorBattle();
  static void EndVexorBattle();
  void OnCarCheck();
  static bool IsRevived() { return instance->isRevived; }

  static constexpr int kMenuFrameRate = 30, kPlayFrameRate = 50;

  static inline bool isVexorTerm = false;
  static inline int singleRunCoinReviveCount = 0;
  static inline int DodgeCount = 0;
  int CollectedZorin = 0, CollectedPumo = 0, CollectedBoost = 0;
  int reviveNumber = 0;
  /// "newgame" or "playagain".
  std::string runType = "newgame";
  std::string bombPurchased = "none", trianglePurchased = "none", hammerPurchased = "none";

 private:
  static constexpr float kScreenFade = 0.5f;
  static constexpr float kCrashMusicFade = 0.2f;

  /// How the last run ended, which decides how the next one resets the road.
  enum class LastRun { PlayedAgain, None, Ended };

  static void DescribeRun(Type<GameManager>& type);
  void ResetWeaponMarks();
  static void ReducePavoUsesLeft();
  static void MarkFirstRunDone();
  void PlayMusicOfPlay(std::string_view track);

  LastRun justLaunch = LastRun::None;
  bool isRevived = false;

  // ---- Pauses and the countdown: core/game_manager_pause.cpp ----
 public:
  void PauseGame();
  void ShowPauseMenu();
  void ResumeGame();
  void CountDownStart();
  static void HideCountDown();
  /// Also when the state has stayed `Boss`.
  bool HasCrashed() const;

 private:
  static void DescribePause(Type<GameManager>& type);
  Routine CountDown();
  Routine CountAloud();

  /// `Menu` whenever no pause is waiting to be ended.
  GAMESTATE stateBeforePause = GAMESTATE::Menu;
  Ref<Animator> countDownAnim;
  std::array<Asset<AudioClip>, 4> countDownVoice;
  Ref<AudioSource> countSource;
  RoutineHandle waitCountEnum, countVoice;

  // ---- The ways back to the menus: core/game_manager_home.cpp ----
 public:
  void RestartHome();
  void RestartGame();
  void GamePauseHome();
  void OnShowMainMenu();
  void OnEnterStateMenus();

  bool willShowDaySelection = false, willShowDailyBonusMenu = true;

 private:
  static void DescribeHome(Type<GameManager>& type);
  void LeaveRun();
  void ShowFirstScreen();
  void FadeOutScreen(float seconds);

  Ref<OpacityGroup> screenFade;

  // ---- The first run's tutorial: core/tutorial/game_manager_tutorial.cpp ----
 public:
  /// Slows time to a standstill, which lasts until TutorialOff.
  void ShowTutorial(TutorialType tutorialType);
  void TutorialOff();
  static void OnTutorialGameOver() { instance->TutorialGameOver(); }
  void RestartTutorial();
  void HideBoosts();
  static void FadeInWhite(float duration);
  static void FadeOutWhite(float duration);

  /// The hint on screen.
  static inline TutorialType currenttutorialType = TutorialType::NONE;

 private:
  static void DescribeTutorial(Type<GameManager>& type);
  void StartTutorial();
  void TutorialGameOver();
  Routine SlowToStandstill();
  Routine ResumeTutorial();
  TweenHandle FadeWhite(float from, float to, float duration);

  Ref<Image> fadeWhiteScreen;
  RoutineHandle tutorialEnum, tutorialResume;
  TweenHandle whiteFade;

  // ---- Screens, notices and settings: meta/menus/game_manager_screens.cpp ----
 public:
  /// By the name of its field, for six of them; any other name gives the home screen.
  Ref<MenuScreen> GetScreen(std::string_view screen) const;
  void OffAllScreens();
  void HideMainMenu();
  static void ShowMainMenuScreen();
  void ButtonShowDaySelection();

  static void ShowInfo(std::string_view msg);
  static void ShowSpeed(std::string_view msg);
  static void ShowCountdown(std::string_view msg, float duration, float fadeTime);
  void ShowBossLostWindow();
  void ShowMissionCompleteWindow();

  void UIShowSettingsWindow();
  void UIHideSettingsWindow();
  void ToggleMusic(Ref<Toggle> toggle);
  void ToggleSFX(Ref<Toggle> toggle);

  Ref<NotConnected> notConnectedPop;

 private:
  static void DescribeScreens(Type<GameManager>& type);
  void FindScreens();
  /// Answers whether the button at that path below the canvas was there to be clicked.
  bool ClickIfActive(std::string_view path) const;
  Routine DelaySettingsCome();

  Ref<MenuScreen> daySelectionMenu;
  Ref<WinMenu> winMenu;
  RoutineHandle settingsCome;

  // ---- Paying for a revive: meta/results/game_manager_revive.cpp ----
 public:
  /// From the wallet, and what that lacks from the run's coins.
  void DeductReviveCost();
  void ReviveCoins();
  void ReviveVideo() { ++reviveNumber; }
  void ReviveClose() {}

  int reviveValue = 0;

 private:
  static void DescribeRevive(Type<GameManager>& type);

  // ---- Coins and records: core/game_manager_credits.cpp ----
 public:
  static int TotalCredits();
  static void SetTotalCredits(int credits);
  /// Adds to the wallet, or takes from it, without touching the run's counter.
  static void ChangeTotalCredits(int change) { SetTotalCredits(SaturatingAdd(TotalCredits(), change)); }
  static int LifetimeCredits();
  static void SetLifetimeCredits(int credits);
  static float RecordDistance();
  static void StoreRecordDistance(float distance);
  static int BossKilledCount();
  static void SetBossKilledCount(int count);
  static int BigEnemiesKilledCount() { return instance->bigEnemiesKilledCount; }
  static void SetBigEnemiesKilledCount(int count);
  static int CreditsThisRace() { return instance->creditsThisRace; }
  /// The run's coins that are not in the wallet yet: all of them, unless the run goes on after its results.
  static int UnbankedCredits() { return instance->creditsThisRace - instance->bankedCredits; }
  /// Moves those to the wallet, and returns how many they were.
  static int BankCredits();

  static void AwardCredits(int credit);
  static void AddCredits(int credit);
  static void SetCreditMultiplier(float multiplier) { instance->creditMultiplier = multiplier; }
  /// Stores the run's distance if it is a record.
  void SetRecordDistance();
  void CelebrateNewRecordDelete();
  static void CheatMillionCoins();
  static void ClearInventory();
  static void DebugLoadMerge(bool willMerge);

  int creditsThisRace = 0;
  /// The record to beat.
  float targetDistance = 0;

 private:
  static void DescribeCredits(Type<GameManager>& type);
  void CheckRecord();
  void CelebrateNewRecord();

  float creditMultiplier = 1;
  int bankedCredits = 0;
  int bigEnemiesKilledCount = 0;
  bool brokenRecord = false, hasShownBanner = false;
  Ref<SceneObject> newRecordCelebrationObject, celebration;

  // ---- Powers: hero/powers/game_manager_powers.cpp ----
 public:
  /// Takes the hero's invincibility and clears the power flag.
  void CallResetPowerup();
  /// The giant robot's change of speed, and the end of its power a while after that.
  void SpeedUp(float boostAmount, float fadeInTime, float fadeOutTime, float stayTime, Ref<Powerup> powerupInstance);

 private:
  static void DescribePowers(Type<GameManager>& type);
  Routine ResetPowerup(Ref<Powerup> powerup);

  // ---- Friends to rescue: hero/rescue/game_manager_friends.cpp ----
 public:
  /// Takes the next friend in turn, whether or not the last one was rescued.
  void SelectFriendToRescue();
  static void FriendRescued(int friendIndex);
  void ResetThisRaceFriendCount() {
    friendSave = {};
    rescuesInTotal = 0;
  }
  static int TotalFriendRescued();
  static void SetTotalFriendRescued(int count);
  Ref<Faces> FriendFaces() const { return friendFaces; }

  static inline int friendRescueIndex = 0;
  /// This run's rescues, by friend.
  std::array<int, 5> friendSave = {};
  /// How many of those the results have already added to the total of all runs.
  int rescuesInTotal = 0;

 private:
  static void DescribeFriends(Type<GameManager>& type);
  template <int Index>
  int FriendSave() const {
    return friendSave[Index];
  }
  Asset<Picture> PictureOfFriendToRescue() const;
  Routine DisableFriendsGRP();

  std::vector<Friend> friends;
  Ref<Faces> friendFaces;
  Ref<Animator> animFriendRescued;

  // ---- The store: meta/store/game_manager_store.cpp ----
 public:
  void OnShowStorePressed();
  /// The three section toggles; each acts only when it is on.
  void StoreCraftSection(Ref<Toggle> toggle);
  void StoreCharacterSection(Ref<Toggle> toggle);
  void StoreWeaponSection(Ref<Toggle> toggle);
  void ShowNotEnoughCoinsPop();
  void HideNotEnoughCoinsPop();
  void HideNotEnoughtPopOpenBank();
  static void SaveWeapon(const Weapon& weapon);
  /// Shows the hit-point rank on the home screen.
  void UpdatePlayerStat();

 private:
  static void DescribeStore(Type<GameManager>& type);
  Routine BringInNotEnoughCoinsPop();

  Ref<Label> textHpRank, textTotalCoins;

  // ---- Missions: meta/missions/game_manager_missions.cpp ----
 public:
  void PopulateHomeScreenMission();
  /// There is no window that lists the missions, so nothing to fill.
  void PopulateMissionWindow() {}
  void ShowSkipObjectivePop();
  void HideSkipObjectivePop();

  Ref<MissionItem> homeScreenMissionItem;
  MissionColors missionActiveColor, missionAvailableColor, missionCompletedColor;

 private:
  static void DescribeMissions(Type<GameManager>& type);

  // ---- The daily bonus and other gifts: meta/daily/game_manager_gifts.cpp ----
 public:
  /// These take a day of the week from 0 to 6, and return the text for the gift window.
  static std::string GiftDailyBonus(int dayIndex, int amount);
  static std::string GiftWeapon(int index, int amount);
  static std::string GiftCoin(int index, int amount);
  static std::string GiftHover(int index, int amount);
  void ShowDailyBonusMenu();
  void HideDailyBonusMenu();
  /// Offers the tutorial's gift, unless it has been taken.
  void ShowTutorialCompleteWinodw();
  void GiftForTutorialComplete();
  void ManageFreeGiftButtonVisibility();
  void SetDay(int index);

 private:
  static void DescribeGifts(Type<GameManager>& type);

  Ref<SceneObject> tutorialCompletePop, freeGiftsButton;

  // ---- The bank: meta/bank/game_manager_bank.cpp ----
 public:
  void UIOpenBank();
  void UICloseBank();
  void UIShowBankAdRewardPop();
  void UICloseBankAdRewardPop();
  void ShowNoBankVideoPop();
  static void SetBankVideoCountText(int count);

 private:
  static void DescribeBank(Type<GameManager>& type);
  Routine HideNoBankVideoPopLater();

  Ref<Animator> bankAdRewardPop, noBankVideoPop;
  Ref<Label> textIAPAdCount;
  RoutineHandle noBankVideoTimer;

  // ---- The home screen's small windows: meta/home/game_manager_windows.cpp ----
 public:
  void ShowGameCredits();
  void CloseGameCredits();
  void ShowStatsWindow();
  void HideStatsWindow();
  void UIShowRateUsPop();
  void ButtonRateUsOK();
  void ButtonRateUsLater();
  void ButtonRateUsNever();
  void DonotQuitGame();
  void QuitGame();
  void ShowControlSetup();

 private:
  static void DescribeWindows(Type<GameManager>& type);
  void ToggleQuitWindow();

  Ref<SceneObject> mainMenuBackgroundGo;

  // ---- Pools: core/game_manager_pools.cpp ----
 public:
  enum class ObjectType { OBSTACLE, POWERUP, COIN_STRAIGHT, COIN_CURVE, COIN_ZIGZAG, COIN_BAG, FRIEND };

  /// These give a parked object, or none. It stays in its pool until the caller gives it another parent.
  static Ref<SceneObject> GetObject(ObjectType coinType);
  static Ref<SceneObject> GetObject(Ref<SceneObject> original, ObjectType type);
  static Ref<SceneObject> FindOrMakeObject(Ref<SceneObject> original, Ref<SceneObject> parent);
  static void ResetObject(Ref<SceneObject> object, ObjectType type);
  static Ref<SceneObject> LeftCoins() { return instance->leftCoins; }
  static Ref<SceneObject> Powerups() { return Pool(ObjectType::POWERUP); }

 private:
  static Ref<SceneObject> Pool(ObjectType type) { return instance->pools.at(static_cast<std::size_t>(type)); }
  void FindPools();

  std::array<Ref<SceneObject>, 7> pools;
  Ref<SceneObject> leftCoins;

  // ---- Analytics: services/game_manager_analytics.cpp ----
 public:
  static void TDLog_Homescreen(const std::string& action);
  void TDLog_Start_Run();
  void TDLog_End_Run();
  static void TDLog_DailyBonus(const std::string& bonusType);
  static void TDLog_Bank(const std::string& transactionType, const std::string& amount);
  static void TDLog_MissionClaim(const std::string& objective);
  static void TDLog_uploadEventsTD();
  // Events that are no longer sent.
  static void TDLog_Game_Session(const std::string&) {}
  static void TDLog_Run_End_Revive(const std::string&) {}
  static void TDLog_Ads(const std::string&) {}
  static void TDLog_Run(const std::string&) {}
  static void TDLog_Game_Pause(const std::string&) {}

 private:
  static void DescribeAnalytics(Type<GameManager>& type);

  // ---- Scores, links and the rate-us prompt: services/game_manager_services.cpp ----
 public:
  static void DontLoginGPG();
  static void HideGPGLoginWindow() {}
  static void ButtonMoreGames();

  /// Shows how long the warm-up took; there is none in a build without the cheat panel.
  Ref<Label> textMergeTime;

 private:
  static void DescribeServices(Type<GameManager>& type);
  static void ReportToGamesService();
  Routine DelayRateUs();

  // ---- Difficulty: core/game_manager_difficulty.cpp ----
 public:
  static const DifficultyData& Difficulty() { return *instance->difficultyData; }
  /// The current row of the table.
  static int GameDifficulty() { return instance->difficulty; }
  /// That row's rating.
  static int DifficultyRating();
  void ResetDifficulty();
  void GamePlayerID();

  /// The player's class, from 0 to 6.
  int playerID = 0;

  /// The rating that the obstacle patterns were last chosen by, and where the two walks through its list go on.
  int difficultyRating = 0;
  int difficulty_pattern = 0, difficulty_pattern_two = 0;
  /// The inactive root under which the patterns rest.
  Ref<SceneObject> Difficultys;

 private:
  static void DescribeDifficulty(Type<GameManager>& type);
  void CheckContent() const override;
  void SumDifficultyDurations();
  void StartPatternWalks();
  int FirstRow() const;
  Routine TickDifficulty();
  void ManageDifficulty();

  Table<DifficultyData> difficultyData;
  std::vector<int> difficultyDurations;
  float playTime = 0;
  int difficulty = 0;
  RoutineHandle SetDifficultyEnum;
};

}  // namespace dravik
