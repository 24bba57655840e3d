#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/time/date_time.h"

// What one scene leaves for the next. None of it is saved. A field that a script should be able to
// set is also listed in tools/playtest/game_fields.h.

namespace nivalune {

// The controller's fields that start afresh when the player clears the data.
struct PlayState {
  // The girl in focus, and the level number in "Run".
  int selectedGirlID = 0;
  // The surprise of an adventure: 0 to 25 a chest, 26 to 35 a card battle, 36 to 49 a tap battle.
  int adventureEventLuckyNum = 0;
  bool spEventActive = false;
  bool talkingToVada = false;
  bool battlingDarkness = false;
  bool touchDelayed = false;
  // 0 idle, the terminal whose show runs, or kTerminalAborted.
  int runningTerminalCoroutine = 0;
  bool toTheStarsButtonPressed = false;
  bool themeSongPlayed = false;
  bool continueFromPauseAvailable = false;

  // How "Run" was entered.
  bool wentFromShopToRun = false;
  bool wentFromAdToRun = false;
  bool wentFromDarknessToRun = false;
  bool wentFromChatToRun = false;
  bool wentFromGameOverToRun = false;

  // She comes back to her level with the lives she left it for.
  bool ReturnsWithLives() const {
    return wentFromShopToRun || wentFromAdToRun || wentFromDarknessToRun;
  }
  void ForgetReturnWithLives() {
    wentFromShopToRun = wentFromAdToRun = wentFromDarknessToRun = false;
  }

  // Picked up in the level being played; kept across the scene loads of a retry.
  int collectedGoldStore = 0;
  int collectedLivesStore = 0;
  int doorJustUnlocked = 0;
  bool runningMarathon = false;
  // The final level's countdown, in milliseconds.
  bool finalClockOn = false;
  int currentFinalTime = 0;

  // Rewards already counted, waiting to fly into the top bar: item ids, one kItemExtraLife a
  // life, and gold amounts.
  std::vector<int> addToBag;
  std::vector<int> addToLives;
  std::vector<int> addToGold;
  RoutineHandle currentGoldPulseCo;
  RoutineHandle currentHeartPulseCo;
  RoutineHandle currentBagShakeCo;

  bool bagPanelOpen = false;
  bool isItemSelected = false;
  int selectedItemID = 0;
  int currentContainer = 0;
  int kizunaFirstGirlID = 0;
  int kizunaSecondGirlID = 0;

  // The panels that are up.
  bool helpButtonActive = false;
  bool helpPanelActive = false;
  bool moePanelActive = false;
  bool alphabetPanelActive = false;
  bool doingWaitPanel = false;
  bool doingReel7Panel = false;
  bool doingSolomonPanel = false;
  bool doingBillyPanel = false;
  bool doingAdvTimePanel = false;
  bool doingMidtroPanel = false;
  bool doingChapterChange = false;

  // The panels that are due on the next visit to the hub, or have had their one showing.
  bool doAdvTimePanel = false;
  bool showMidtroPanel = false;
  bool showAlphabetPanel = false;
  int showAlphabetLetter = 0;
  bool waitPanelShown = false;
  bool reel7PanelShown = false;
};

// One story of the news feed.
struct NewsData {
  int newsid = 0;
  std::string title;
  std::string story;
  std::string newsdate;
};

// The controller's fields that last until the app ends.
struct AppState {
  static constexpr int kNewsSlots = 5;
  static constexpr int kHofModes = 30;
  // Milliseconds by LevelIndex; 0 where a level was not timed.
  using LevelTimes = std::array<int, 100>;

  std::string shopReferrer = "Girls";
  bool optionsPanelActive = false;
  bool replayIntroButtonPressed = false;
  bool collectionSetup = false;
  float moeDelaySecs = 1;
  RoutineHandle omegaCountdownCo;

  bool testMode = false;    // Level clears and marathons are not reported.
  bool adTestMode = false;  // The advert buttons show on desktops too.
  bool adLoaded = false;
  bool tryingToLoadAd = false;
  int adLoadAttempts = 0;

  // The marathon under way.
  int marathonMode = 0;
  int maraLivesLost = 0;
  bool continueMara = false;
  bool maraClockOn = false;
  int currentMaraTime = 0;
  LevelTimes currentLevelTimes{};
  bool showNewPBIcon = false;
  bool showCheerGirl = false;
  bool resetSkyCamera = false;

  // The marathon last finished, and the record that it replaced.
  bool showMaraResults = false;
  int maraFinishMode = 0;
  DateTime maraFinishDate;
  bool newMaraRecord = false;
  int prevBestMaraTime = 0;
  int prevBestMaraLivesLost = 0;
  DateTime prevBestMaraDate;
  LevelTimes prevBestMaraLevelTimes{};

  // What was last fetched from the hall of fame, by marathon mode.
  std::array<DateTime, kHofModes> hofRetrievedTime{};
  std::array<DateTime, kHofModes> hofRankRetrievedTime{};
  std::array<int, kHofModes> latestHofRank{};

  std::array<NewsData, kNewsSlots> newsItems;
  std::array<std::string, kNewsSlots> newsLinkTypes;
  std::array<std::string, kNewsSlots> newsLinks;
  int latestNewsID = 0;
  int currentNewsIndex = 0;
  int nNewsStories = 0;
};

}  // namespace nivalune
