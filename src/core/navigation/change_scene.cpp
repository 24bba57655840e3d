/*
 * Carries the buttons' choices over to the next scene: handlers set fields on the game controller,
 * then load a scene that finds them there. Most handlers end in LoadScene, which adds the hub's
 * setup and the mark for a move from chat to level. LeaveTo and ContinueStory go straight to the
 * stage and skip both. Whatever a handler changes is therefore set before its load call.
 */
#include "core/navigation/change_scene.h"

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/rules/marathon_modes.h"
#include "core/rules/progress.h"
#include "engine/engine.h"

namespace nivalune {
namespace {

void TakeLifeAndSave() {
  TakeLife(Gd());
  Gc().Save();
}

}  // namespace

void ChangeScene::LoadScene(std::string_view sceneName) {
  Stage& stage = engine().stage;
  if (sceneName == "Girls") Gc().SetupScene(sceneName);
  // Compared before the load is requested, while the stage still names the scene being left.
  if (sceneName == "Run" && stage.sceneName() == "Chat") Gc().wentFromChatToRun = true;
  stage.LoadScene(sceneName);
}

void ChangeScene::LoadRunAfresh() {
  Gc().ForgetReturnWithLives();
  LoadScene("Run");
}

void ChangeScene::LeaveTo(std::string_view sceneName) {
  Gc().SetupScene(sceneName);
  // Going through LoadScene here would run SetupScene a second time for "Girls".
  engine().stage.LoadScene(sceneName);
}

void ChangeScene::ContinueStory() {
  if (IsStoryRunOver(Gd())) return LeaveTo("Girls");
  // "Run" takes its level number from selectedGirlID, so the story's level is copied there first.
  Gc().selectedGirlID = Gd().currentLevel;
  engine().stage.LoadScene("Run");
}

bool ChangeScene::IsInfinityDue() {
  return Gc().GetGameLevel() == kChapterAwaken && !Gd().level90CutsceneShown;
}

void ChangeScene::IntroOrGirls() {
  if (!Gd().introShown) return LoadScene("Intro");
  LoadScene(IsInfinityDue() ? "Infinity" : "Girls");
}

void ChangeScene::OpenShop() {
  // A panel has to be found in order to be closed, so this comes before the hub is left; each call
  // does nothing when its flag is clear.
  CloseHubPanel(Gc().doingWaitPanel, "WaitPanel");
  CloseHubPanel(Gc().doingReel7Panel, "Reel7Panel");
  CloseHubPanel(Gc().doingAdvTimePanel, "AdvTimePanel");
  Gc().shopReferrer = engine().stage.sceneName();
  LoadScene("Shop");
}

void ChangeScene::MenuShopButtonPressed() {
  PlaySound(Sound::buttonPress);
  OpenShop();
}

void ChangeScene::FinalButtonPressed() {
  PlaySound(Sound::swirlDown);
  if (TotalGirlsFound(Gd()) == kAllGirls) return LoadScene("Zorine");
  Gc().selectedGirlID = kFinalLevel;
  LoadScene("Run");
}

void ChangeScene::MenuReplayLevelButtonPressed() {
  PlaySound(Sound::buttonPress);
  LoadRunAfresh();
}

void ChangeScene::ContinueButtonPressed() {
  PlaySound(Sound::buttonPress);
  LoadScene("Girls");
}

void ChangeScene::ForfeitButtonPressed() {
  PlaySound(Sound::backButton);
  TakeLifeAndSave();
  LoadScene("Girls");
}

void ChangeScene::RetryLevelButtonPressed() {
  // Only a retry within a marathon sets this mark; unlike a restart, it keeps the level times
  // gathered so far.
  if (Gc().runningMarathon) Gc().continueMara = true;
  PlaySound(Sound::buttonPress);
  LoadScene("Run");
}

void ChangeScene::TalkToAiriButtonPressed() {
  PlaySound(Sound::buttonPress);
  Gc().selectedGirlID = kAiriID;
  LoadScene("Chat");
}

void ChangeScene::MaraRestartButtonPressed(bool free) {
  PlaySound(Sound::buttonPress);
  GameControl& gc = Gc();
  gc.maraLivesLost = 0;
  gc.runningMarathon = true;
  // The course decides the first level: the "CH.3" row, for example, gives 10.
  gc.selectedGirlID = MarathonStartLevel(gc.marathonMode);
  if (!free) TakeLifeAndSave();
  gc.ResetMarathonTimes();
  LoadScene("Run");
}

void ChangeScene::MaraQuitButtonPressed() {
  PlaySound(Sound::backButton);
  Gc().ResetMarathonTimes();
  LoadScene("MarathonMode");
}

void ChangeScene::SecretButtonPressed() {
  if (!Gd().gameClear) return;
  PlaySound(Sound::buttonPress);
  Gc().secretPanel->Show();
}

void QuitGame::DoQuit() {
  MusicManager::instance->StopMusic();
  Gc().QuitTheGamePlease();
}

bool CloseHubPanel(bool& flag, std::string_view panelName) {
  // The stage is searched only when the flag is set. The result is true only if a panel was really
  // hidden, so a caller can tell whether there was one to close.
  Object* panel = flag ? engine().stage.Find(panelName) : nullptr;
  if (!panel) return false;
  panel->Hide();
  flag = false;
  return true;
}

}  // namespace nivalune
