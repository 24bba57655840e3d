/*
 * Tells the opening story once, or again on request, and otherwise passes the player straight on.
 * OnStart makes that choice, and only the story path calls the base OnStart, which starts the
 * script. Leave records the intro as seen and picks the next scene from whether this was a replay
 * and whether it was skipped.
 */
#include "frontend/cut_scenes/intro_manager.h"

#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "engine/scene/object.h"

namespace nivalune {

namespace {

constexpr int kFirstLevel = 2;

}  // namespace

void IntroManager::OnStart() {
  if (!Gd().introShown || Gc().replayIntroButtonPressed) return CutScene::OnStart();
  if (!Gc().CanTalkToVada()) return ChangeScene::ContinueStory();
  PlaySound(Sound::magicChime);
  Gc().talkingToVada = true;
  ChangeScene::LoadScene("Chat");
}

Routine IntroManager::Script() {
  co_await Present(introText[0], 4, 2.1);
  co_await Present(infinity, 4, 4.1);
  co_await Present(introText[1], 6, 3);
  co_await Present(introText[2], 4, 2.5);

  co_await WakeTheMoon(introText[3]);
  introText[4]->Show();
  co_await Seconds(3.5);
  introText[4]->Hide();
  co_await Blink();
  FadeOut(introPanel, 0.4f);
  co_await Present(introText[5], 4, 3);
  co_await Present(introText[6], 6, 2);

  // These three overlap.
  FadeIn(introText[7]);
  co_await Seconds(2.5);
  FadeOut(introText[7]);
  // Each caption fades in as the one before fades out, and the older one is hidden only when its
  // fade has had time to finish.
  FadeIn(introText[8]);
  co_await Seconds(2);
  introText[7]->Hide();
  FadeOut(introText[8]);
  FadeIn(introText[9]);
  co_await Seconds(3);
  introText[8]->Hide();
  FadeOut(introText[9]);
  co_await Seconds(1.5);
  introText[9]->Hide();

  co_await Present(introText[10], 7, 2);
  FadeIn(titleFadePanel);
  FadeIn(titleImage);
  co_await Seconds(5.5);
  FadeOut(titleImage, 2.5f);
  // Slightly longer than the title's fade of 2.5 seconds, so it is gone before the scene changes.
  co_await Seconds(2.6);
}

void IntroManager::Leave() {
  GameControl& gc = Gc();
  gc.gd.introShown = true;
  gc.themeSongPlayed = true;
  if (!skipped_) gc.selectedGirlID = kFirstLevel;
  gc.Save();
  // Reads and clears the request together, so the next visit is not taken for a replay. A replay
  // returns to Girls whether or not it was skipped.
  if (std::exchange(gc.replayIntroButtonPressed, false)) {
    ChangeScene::LeaveTo("Girls");
  } else if (skipped_) {
    ChangeScene::ContinueStory();
  } else {
    ChangeScene::LoadScene("Run");
  }
}

}  // namespace nivalune
