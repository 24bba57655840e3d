/*
 * Runs a cut-scene as a timed routine that the player can break off. OnStart launches Run, which
 * plays the derived class's Script and then calls Leave, while OnFrame watches for a skip, which
 * stops the routine and calls Leave itself. The fade helpers treat panels and captions alike, and
 * MoonCutScene builds its shared passages from them.
 */
#include "frontend/cut_scenes/cut_scene.h"

#include <span>
#include <vector>

#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace nivalune {

namespace {

// The caption itself must have a FadeText, while children without one are passed over. Only direct
// children are searched.
std::vector<FadeText*> CaptionFades(Object& caption) {
  std::vector<FadeText*> fades{&caption.Need<FadeText>()};
  for (Object* child : caption.children()) {
    if (auto* fade = child->Get<FadeText>()) fades.push_back(fade);
  }
  return fades;
}

std::vector<Fade*> FadesOf(Object& part) {
  if (auto* panel = part.Get<FadeCanvasGroup>()) return {panel};
  const std::vector<FadeText*> caption = CaptionFades(part);
  return {caption.begin(), caption.end()};
}

bool SkipPressed() {
  const Input& input = engine().input;
  if (Gc().IsTouch()) return input.TouchBegan(0);
  return input.AnyPressed({Key::kMouse0, Key::kSpace, Key::kXboxA, Key::kXboxB});
}

}  // namespace

void CutScene::OnCreate() { CutSceneLink::current.Register(*this); }

void CutScene::OnStart() {
  Gc().SetupScene(engine().stage.sceneName());
  if (infinityImage && Gc().IsDesktop()) infinityImage->sprite = infinityPC;
  StartRoutine(Run());
}

void CutScene::OnFrame() {
  // Once a scene load has been requested, a further press must not leave a second time.
  if (SkipPressed() && !engine().stage.loadRequested()) Skip();
}

void CutScene::Skip() {
  PlaySound(skipSound_);
  // The routine is stopped first so that Run cannot reach its own Leave. The flag must be set
  // before Leave, which may read it.
  StopAllRoutines();
  skipped_ = true;
  Leave();
}

Routine CutScene::Run() {
  co_await Script();
  Leave();
}

void CutScene::FadeIn(Object* part) {
  part->Show();
  if (auto* panel = part->Get<FadeCanvasGroup>()) return panel->DoFade();
  for (FadeText* caption : CaptionFades(*part)) caption->DoFade();
}

void CutScene::FadeOut(Object* part, float seconds) {
  for (Fade* fade : FadesOf(*part)) {
    // The new duration stays on the fade, so later fades of the same part use it too.
    if (seconds > 0) fade->duration = seconds;
    fade->ReverseFade();
  }
}

Routine CutScene::Present(Object* part, double hold, double gap) {
  FadeIn(part);
  co_await Seconds(hold);
  // The gap is also the fade's length, so the part is hidden just as it has faded: a hold of 4 and
  // a gap of 2.1 take 6.1 seconds.
  FadeOut(part, gap);
  co_await Seconds(gap);
  part->Hide();
}

Routine MoonCutScene::WakeTheMoon(Object* caption) {
  Object* const clouds = backGround[0];
  Object* const flash = clouds->children().front();
  // The fifth text is left out here, as it is the start that comes with the flash.
  const std::span snores = std::span(moonSleepingText).first<4>();
  FadeIn(introPanel);
  FadeIn(clouds);
  FadeIn(backGround[1]);
  for (Object* snore : snores) {
    snore->Show();
    co_await Seconds(1);
  }
  FadeOut(clouds);
  co_await Seconds(0.1);
  for (Object* snore : snores) snore->Hide();
  co_await Seconds(0.9);
  FadeIn(caption);
  co_await Seconds(6);
  FadeOut(backGround[1], 4);
  co_await Seconds(3);
  FadeIn(clouds);
  co_await Seconds(1);
  FadeIn(flash);
  co_await Seconds(0.1);
  moonSleepingText[4]->Show();
  PlaySound(Sound::shine);
  co_await Seconds(1);
  FadeOut(flash, 1);
  FadeOut(clouds);
  co_await Seconds(0.1);
  moonSleepingText[4]->Hide();
  FadeOut(caption);
  co_await Seconds(2.1);
  caption->Hide();
}

Routine MoonCutScene::Blink() {
  backGround[2]->Hide();
  co_await Seconds(0.1);
  backGround[2]->Show();
  co_await Seconds(0.3);
  backGround[2]->Hide();
  co_await Seconds(0.2);
  // Ends with the eyes shown, 0.6 seconds after the first Hide.
  backGround[2]->Show();
}

}  // namespace nivalune
