/*
 * Runs several small panels that open, keep a GameControl flag or show what the saved game allows.
 * SecretPanel steps through slides by presses and sets selectedGirlID before each cut-in; the
 * others act when enabled or when their button calls them.
 */
#include "hub/panels/small_panels.h"

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/rules/marathon_modes.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

// By the slide that is left.
constexpr int kSlideGirls[] = {4, 11, 44, 55, kAiriID, kHeroineID};

}  // namespace

void SecretPanel::OnEnable() {
  progress_ = 0;
  object().Need<FadeCanvasGroup>().DoFade();
  ShowSlide();
}

void SecretPanel::OnFrame() {
  const Input& input = engine().input;
  const bool pressed =
      Gc().IsTouch() ? input.TouchBegan(0) != nullptr
                     : input.AnyPressed({Key::kMouse0, Key::kSpace, Key::kXboxA, Key::kXboxB});
  if (pressed) NextSlide();
}

// The cut-ins changed the selected girl, so the heroine is selected again on leaving.
void SecretPanel::OnDisable() { Gc().selectedGirlID = kHeroineID; }

// The girl belongs to the slide being left: the first press, at progress 0, plays girl 4 and then
// shows slide 1.
void SecretPanel::NextSlide() {
  if (progress_ < std::size(kSlideGirls)) {
    Gc().selectedGirlID = kSlideGirls[progress_];
    Gc().DoMoeCutin(0);
  }
  ++progress_;
  ShowSlide();
  // Equality lets the fade start once; presses during the fade push the progress beyond it.
  // ShowSlide then finds no slide to show.
  if (progress_ == secretText.size()) StartRoutine(FadeFinish());
}

void SecretPanel::ShowSlide() {
  for (size_t i = 0; i < secretText.size(); ++i) secretText[i]->SetActive(i == progress_);
}

Routine SecretPanel::FadeFinish() {
  object().Need<FadeCanvasGroup>().ReverseFade();
  co_await Seconds(2.1);
  object().Hide();
}

// The panel is open for 2.5 + 12 + 1.5 = 16 seconds, the last part leaving time for the fade.
Routine SeekPanel::DoSeekPanel() {
  auto& fade = object().Need<FadeCanvasGroup>();
  fade.DoFade();
  co_await Seconds(2.5);
  collectionText->text = "Seek";
  co_await Seconds(12);
  fade.ReverseFade();
  co_await Seconds(1.5);
  object().Hide();
}

// The flag is cleared by the close button's method and not on disable, so it outlasts the panel if
// that goes away otherwise.
void SpEventPanel::OnEnable() { Gc().spEventActive = true; }

void SpEventPanel::CloseSpEventPanel() {
  Gc().spEventActive = false;
  object().Hide();
}

void ExtrasPanel::OnEnable() {
  const GameData& gd = Gd();
  replayIntroButton->SetActive(gd.introShown);
  replayLevel90Button->SetActive(gd.level90CutsceneShown);
  replayLevel99Button->SetActive(gd.level99CutsceneShown);
  replayEndingButton->SetActive(gd.gameClear);
  // The story run must be done and at least one mode be open; otherwise the locked button takes
  // the place of the marathon button.
  const bool marathons = gd.eventsDone[kStoryRunDone] && Contains(GetMarathonModes(gd), true);
  marathonButton->SetActive(marathons);
  maraLockedButton->SetActive(!marathons);
}

void ExtrasPanel::VisitWebsite() { Gc().VisitWebsite(); }

void ExtrasPanel::VisitStorePage() { Gc().VisitStorePage(); }

void ClosePanel::ClosePanelPress() {
  PlaySound(Sound::closePanel);
  object().parent()->Hide();
}

}  // namespace nivalune
