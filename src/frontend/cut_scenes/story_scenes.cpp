/*
 * Scripts five cut-scenes on the shared CutScene frame. Each Script is a sequence of fades and
 * waits whose order sets what is on screen together, and each Leave sets what the next scene needs
 * before asking for it. InfinityManager also moves its background every frame, and CreditsManager
 * advances by position instead of by fixed waits.
 */
#include "frontend/cut_scenes/story_scenes.h"

#include "core/effects/scrolling_object.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/tables/ids.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace nivalune {

namespace {

constexpr float kBackgroundDrift = 0.3f * kPixelsPerUnit;
// The credits count as watched this far before their end, at 5500 of 6500.
constexpr float kWatchedMargin = 1000;

}  // namespace

void InfinityManager::OnFrame() {
  // The base call must stay, as it is what listens for the skip.
  CutScene::OnFrame();
  if (moveBg) movingBg->position.x -= kBackgroundDrift * engine().clock.delta();
}

Routine InfinityManager::Script() {
  // A reference into the Image, held across the waits, so the Image must last as long as the
  // script. The colour is changed only while the curtain is lifted, and shows when it falls again.
  Color& curtain = infinityPanel->Need<Image>().color;
  Object* const face = Gc().IsDesktop() ? infinityFacePC : infinityFace;
  FadeIn(infinityPanel);
  co_await Seconds(5);
  curtain = kBlack;
  FadeOut(infinityPanel);
  co_await Seconds(1);
  co_await Present(poemText[0], 4, 2.1);

  // The curtain is down here, so the sets can be exchanged unseen.
  moveBg = true;
  bgCameraLight->Hide();
  mainCamera->Show();
  FadeIn(movingBg);
  FadeIn(infinityPanel);
  FadeIn(solomonPanel);
  co_await Seconds(5);
  FadeOut(movingBg);
  FadeOut(solomonPanel);
  co_await Seconds(2.1);
  solomonPanel->Hide();
  moveBg = false;
  FadeOut(infinityPanel);
  co_await Present(poemText[1], 4, 2.1);
  co_await Present(infinity, 4, 3.1);

  FadeIn(solomonFace);
  FadeIn(infinityPanel);
  FadeIn(movingBg);
  co_await Seconds(5);
  FadeIn(face);
  // The two faces cross over, and the wait of 8 seconds outlasts this fade of 7.
  FadeOut(solomonFace, 7);
  co_await Seconds(8);
  FadeOut(face, 4);
  FadeOut(movingBg);
  FadeOut(infinityPanel);
  co_await Seconds(3.1);

  FadeIn(poemText[2]);
  co_await Seconds(1);
  // The curtain is down again behind the poem, which hides the change to the last set.
  mainCamera->Hide();
  bgCameraDusk->Show();
  co_await Seconds(3);
  FadeOut(poemText[2]);
  co_await Seconds(2.1);
  poemText[2]->Hide();
  FadeIn(infinityPanel);
  co_await Seconds(5);
  curtain = kWhite;
  FadeOut(infinityPanel);
  co_await Seconds(2.1);
}

void InfinityManager::Leave() {
  Gd().level90CutsceneShown = true;
  ChangeScene::LeaveTo("Girls");
}

Routine ZorineCSManager::Script() {
  co_await WakeTheMoon(introText[0]);
  introText[1]->Show();
  co_await Seconds(3.5);
  co_await Blink();
  co_await Seconds(0.3);
  // Blink leaves the open eyes shown, so they have to be hidden here.
  backGround[2]->Hide();
  introText[2]->Show();
  co_await Seconds(2);
  FadeOut(introPanel);
  co_await Seconds(2);
  FadeIn(titleFadePanel);
  introText[1]->Hide();
  introText[2]->Hide();
  zorineJK->Show();
  co_await Seconds(5.1);
}

void ZorineCSManager::Leave() {
  Gd().level99CutsceneShown = true;
  Gc().Save();
  Gc().selectedGirlID = kFinalLevel;
  ChangeScene::LeaveTo("Run");
}

Routine EndingManager::Script() {
  co_await Present(introText[0], 4, 2.1);
  co_await Present(zorineJK, 4, 4.1);
  // Each of these takes 10 seconds, so the three fill 30.
  for (int i = 1; i <= 3; ++i) co_await Present(introText[i], 7, 3);
  co_await Present(introText[4], 4, 2.5);
}

void EndingManager::Leave() { ChangeScene::LeaveTo("Credits"); }

Routine GameOverManager::Script() {
  co_await Present(introText[0], 4, 2.1);
  co_await Present(infinity, 4, 4.1);
  co_await Present(introText[1], 6, 3);
  co_await Present(introText[2], 4, 2.5);
}

void GameOverManager::Leave() {
  Gc().wentFromGameOverToRun = true;
  ChangeScene::LeaveTo("Run");
}

Routine CreditsManager::RollTo(float y) {
  // A panel already past y returns at once. It may overshoot by part of a frame, and the next call
  // carries on from there.
  while (creditsPanel->position.y <= y) {
    co_await NextFrame();
    creditsPanel->position.y += rollSpeed * engine().clock.delta();
  }
}

Routine CreditsManager::Script() {
  co_await RollTo(kStopPosY - kWatchedMargin);
  // Saves only the first time that the credits are watched.
  if (!std::exchange(Gd().creditsWatched, true)) Gc().Save();
  co_await RollTo(kStopPosY);
  bgNightSky->Need<ScrollingObject>().SetEnabled(false);
  thankYouText->Show();
  sayonaraImage->SetActive(Gd().gameClear);
  // Skip stops this routine and leaves by itself, so the last picture stays up until the player
  // presses.
  co_await Until([this] { return skipped_; });
}

void CreditsManager::Leave() { ChangeScene::LeaveTo("Girls"); }

}  // namespace nivalune
