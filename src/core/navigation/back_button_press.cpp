/*
 * Answers the back key and the on-screen back button through a table that gives each listed scene
 * a handler for either one. A handler does the work of leaving, such as closing panels, charging
 * for an abandoned match or level, saving and loading the next scene, and returns the sound to
 * play, if any. A scene without a row, or a row without a button handler, only gives the back
 * sound. Handlers reach the layers above through links, which may be empty and are tested before
 * use.
 */
#include "core/navigation/back_button_press.h"

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/navigation/change_scene.h"
#include "core/rules/progress.h"
#include "engine/engine.h"

namespace nivalune {
namespace {

// Each answer returns the sound that goes with it, if any.
using Answer = std::optional<Sound>;
constexpr Answer kSilence = std::nullopt;

void HideIfShown(std::string_view name) {
  if (Object* object = engine().stage.Find(name)) object->Hide();
}

void CloseHubPanels(bool restoreTip) {
  GameControl& gc = Gc();
  if (gc.GetGameLevel() == kChapterArrival) HideIfShown("IntroPanel");
  CloseHubPanel(gc.doingWaitPanel, "WaitPanel");
  CloseHubPanel(gc.doingReel7Panel, "Reel7Panel");
  // The call stands first in the condition, so the panel is closed even when the tip is not wanted
  // back.
  if (CloseHubPanel(gc.doingAdvTimePanel, "AdvTimePanel") && restoreTip && HubLink::current) {
    HubLink::current->ActivateTipText();
  }
  CloseHubPanel(gc.doingMidtroPanel, "MidtroPanel");
  if (gc.optionsPanelActive && OptionsLink::current) OptionsLink::current->OptionsPanelClosed();
}

// The key goes on to quit the game on a desktop, so it leaves the tip alone; the button only
// closes panels.
Answer KeyInHub() {
  CloseHubPanels(false);
  if (Gc().IsDesktop()) QuitGame::DoQuit();
  return Sound::backButton;
}

Answer ButtonInHub() {
  CloseHubPanels(true);
  return Sound::backButton;
}

Answer Quit() {
  QuitGame::DoQuit();
  return kSilence;
}

Answer ToHub() {
  ChangeScene::LeaveTo("Girls");
  return Sound::backButton;
}

Answer LeaveChest() {
  SoundManager::instance->StopTyping();
  return ToHub();
}

Answer LeaveShop() {
  GameControl& gc = Gc();
  if (gc.shopReferrer == "Run") gc.wentFromShopToRun = true;
  gc.doingSolomonPanel = gc.doingBillyPanel = false;
  ChangeScene::LoadScene(gc.shopReferrer);
  return Sound::backButton;
}

void CloseChat() {
  Gc().spEventActive = false;
  HideIfShown("ChatCanvas");
}

Answer BackInChat() {
  int& terminal = Gc().runningTerminalCoroutine;
  // Tested first, so that one silent press uses up the aborted state instead of leaving the chat.
  if (terminal == kTerminalAborted) {
    terminal = 0;
    return kSilence;
  }
  // Ends the running terminal but stays in the chat, which takes a later press to leave.
  if (terminal > 0) {
    SoundManager::instance->StopTyping();
    if (ChatLink::current) ChatLink::current->StopTerminal();
    terminal = kTerminalAborted;
    MusicManager::instance->StopHackingMusic();
    return Sound::closePanel;
  }
  CloseChat();
  if (ChangeScene::IsInfinityDue()) {
    ChangeScene::LoadScene("Infinity");
  } else {
    ChangeScene::ContinueStory();
  }
  return Sound::backButton;
}

Answer ForfeitBattle() {
  const BattleLink* battle = BattleLink::current;
  // Leaving a match under way counts as losing it, and the save makes the loss last. Once the
  // match is over, leaving costs nothing here.
  if (battle && !battle->IsMatchOver()) {
    LoseLifeOrGirl(battle->BattlingGirl());
    SoundManager::instance->StopHeartBeat();
    Gc().Save();
  }
  return ToHub();
}

Answer LeaveTapBattle() {
  // The clock belongs to the engine and not to the scene, so a slowed time scale must not be
  // carried along.
  engine().clock.timeScale = 1;
  // Reads and clears the flag in one step, so it cannot mark a later battle. A battle with the
  // flag set returns to the run without the forfeit.
  if (!std::exchange(Gc().battlingDarkness, false)) return ForfeitBattle();
  SoundManager::instance->StopHeartBeat();
  Gc().wentFromDarknessToRun = true;
  ChangeScene::LoadScene("Run");
  return Sound::fireballExtinguish;
}

// Plays the scene's own skip sound.
Answer SkipCutScene() {
  if (CutSceneLink* scene = CutSceneLink::current) scene->Skip();
  return kSilence;
}

// The caller passes the flag of its own scene. It is set before the save, so that the record on
// disk holds it too.
Answer SkipIntoStory(bool& shown) {
  shown = true;
  Gc().Save();
  ChangeScene::ContinueStory();
  return Sound::closePanel;
}

Answer SkipIntro() {
  Gc().replayIntroButtonPressed = false;
  return SkipIntoStory(Gd().introShown);
}

Answer SkipInfinity() { return SkipIntoStory(Gd().level90CutsceneShown); }

// The story's turning points play out to their end.
bool IsInStoryMoment(const RunnerLink::Status& runner, int level) {
  // Any time scale below 1 counts here, 0 included, and the key plays no part.
  if (level == 76) return runner.carriedByDragon || engine().clock.timeScale < 1;
  return runner.gotKey && (level == 64 || level == 75 || level == 90);
}

void ForfeitLevel() {
  GameControl& gc = Gc();
  TakeLife(gc.gd);
  // Takes back what this level brought in: with 130 gold of which 30 is from the level, 100
  // remains. The test keeps a negative store from adding gold.
  if (gc.collectedGoldStore > 0) gc.gd.nGold -= gc.collectedGoldStore;
  SoundManager::instance->StopHeartBeat();
  gc.Save();
}

Answer LeaveRun() {
  GameControl& gc = Gc();
  if (!IsStoryRunOver(gc.gd)) return Sound::backButton;
  if (RunnerLink* runner = RunnerLink::current) {
    // A copy taken before `SetPressedEscape`, so the forfeit below is judged by how the run stood
    // when back was pressed.
    const RunnerLink::Status status = runner->RunStatus();
    // Refused without a sound and before anything has changed. A marathon can be left even at
    // these moments.
    if (!gc.runningMarathon && IsInStoryMoment(status, gc.selectedGirlID)) return kSilence;
    runner->SetPressedEscape();
    // A life is at stake only between the level's start and the key or her death.
    if (status.levelStarted && !status.gotKey && !status.dead) ForfeitLevel();
  }
  engine().clock.timeScale = 1;
  if (!gc.runningMarathon) return ToHub();
  gc.ResetMarathonTimes();
  ChangeScene::LoadScene("MarathonMode");
  return Sound::backButton;
}

Answer Nothing() { return Sound::backButton; }

struct SceneAnswers {
  std::string_view scene;
  Answer (*key)() = Nothing;
  Answer (*button)() = Nothing;
};

constexpr SceneAnswers kAnswers[] = {
    {"Girls", KeyInHub, ButtonInHub},
    {"MainMenu", Quit, Quit},
    {"Achievements", ToHub, ToHub},
    {"MarathonMode", ToHub, ToHub},
    {"Shop", LeaveShop, LeaveShop},
    {"Chat", BackInChat, BackInChat},
    {"Run", LeaveRun},
    {"AdventureEvent", LeaveChest},
    {"Battle", LeaveTapBattle},
    {"CardBattle", ForfeitBattle},
    {"Intro", SkipIntro},
    {"Infinity", SkipInfinity},
    {"Zorine", SkipCutScene},
    {"GameOver", SkipCutScene},
    {"Ending", SkipCutScene},
    {"Credits", ToHub},
};

SceneAnswers AnswersOfActiveScene() {
  for (const SceneAnswers& answers : kAnswers) {
    if (answers.scene == engine().stage.sceneName()) return answers;
  }
  // The defaults are real functions, so callers can call either pointer without a null test.
  return {};
}

void Play(Answer answer) {
  if (answer) PlaySound(*answer);
}

}  // namespace

void BackButtonPress::OnFrame() {
  const Input& input = engine().input;
  // Escape counts when it is let go, the Xbox button when it goes down. Both in one frame still
  // give a single answer.
  if (input.Released(Key::kEscape) || input.Pressed(Key::kXboxY)) {
    Play(AnswersOfActiveScene().key());
  }
}

void BackButtonPress::BackButtonPressed() { Play(AnswersOfActiveScene().button()); }

void BackButtonPress::ToTheStars() {
  PlaySound(Sound::backButton);
  CloseChat();
  // Set before the load, so that it already stands when the main menu comes up.
  Gc().toTheStarsButtonPressed = true;
  ChangeScene::LoadScene("MainMenu");
}

void BackButtonPress::ToTheMainMenu() {
  PlaySound(Sound::backButton);
  CloseChat();
  ChangeScene::ContinueStory();
}

}  // namespace nivalune
