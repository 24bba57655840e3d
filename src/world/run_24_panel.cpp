/*
 * Plays a timed show as a routine and leads on to the level's title. OnEnable fades the panel in
 * and starts Show24Numbers, which flashes single parts, awaits Chase, then swells and fades the
 * whole panel. OnFrame watches for a skip meanwhile. Both ways end in OpenLevel, which shows the
 * title and hides the panel.
 */
#include "world/run_24_panel.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/engine.h"
#include "runner/flow/level_title.h"
#include "runner/flow/run_manager.h"
#include "world/script.h"

namespace nivalune {
namespace {

constexpr Key kSkipKeys[] = {Key::kMouse0, Key::kSpace, Key::kXboxA, Key::kXboxB};

// Seconds alight, and seconds until the next. The part numbers reach 8, so parts needs nine
// entries.
constexpr struct {
  int part;
  double lit, gap;
} kFlashes[] = {{3, 0.7, 0.2}, {2, 0.6, 0.2}, {5, 0.5, 0.2}, {8, 0.4, 0.1}, {1, 0.2, 0.1}};

// The neighbouring parts of the chase, with the steps from which each is lit and put out again.
constexpr struct {
  // Where outFrom is the later, a part stays lit after its step: the third chaser leaves one at
  // step 17, the fourth one each at steps 23 and 24, until a later step puts them out.
  int litFrom, outFrom;
  bool beeps;
} kChasers[] = {{0, 0, true}, {7, 7, false}, {17, 18, true}, {23, 25, false}};
constexpr int kChaseSteps = 30;
constexpr int kWhirlStep = 23;

}  // namespace

void Run24Panel::OnEnable() {
  object().Need<FadeCanvasGroup>().DoFade();
  StartRoutine(Show24Numbers());
}

void Run24Panel::OnFrame() {
  const Input& input = engine().input;
  const auto pressed = [&](Key key) { return input.Pressed(key); };
  // On a machine that is neither desktop nor touch, no press skips.
  if (Gc().IsDesktop() ? std::ranges::any_of(kSkipKeys, pressed)
                       : Gc().IsTouch() && input.TouchBegan(0)) {
    Skip24();
  }
}

void Run24Panel::Skip24() {
  PlaySound(Sound::closePanel);
  OpenLevel();
}

void Run24Panel::OpenLevel() {
  RunManager::instance->title->ShowLevelTitle();
  object().Hide();
}

Routine Run24Panel::Show24Numbers() {
  co_await Pause(2);
  for (const auto& flash : kFlashes) {
    parts[flash.part]->Show();
    PlaySound(Sound::decision);
    co_await Pause(flash.lit);
    parts[flash.part]->Need<FadeImage>().ReverseFade();
    co_await Pause(flash.gap);
  }
  for (Object* part : parts) part->Hide();
  co_await Pause(0.1);
  co_await Chase();

  for (Object* part : parts) part->Show();
  constexpr int kSwellSteps = 25;
  for (int step = 0; step < kSwellSteps; ++step) {
    object().scale += Vec2{0.2f, 0.2f} / kSwellSteps;
    co_await NextPhysicsStep();
  }
  PlaySound(Sound::swirlDown);
  object().Need<FadeCanvasGroup>().ReverseFade();
  co_await Pause(1.2);
  OpenLevel();
}

Routine Run24Panel::Chase() {
  const int count = static_cast<int>(parts.size());
  for (int step = 0; step < kChaseSteps; ++step) {
    const int first = engine().decoration.Int(0, count - 1);
    const auto partOf = [&](const auto& chaser) -> Object& {
      // The chaser's place in kChasers comes from its address, so it must be passed by reference.
      // With nine parts and first at 7, the third chaser gets (7 + 2) % 9 = 0.
      return *parts[(first + (&chaser - kChasers)) % count];
    };
    for (const auto& chaser : kChasers) {
      if (step < chaser.litFrom) continue;
      partOf(chaser).Show();
      if (chaser.beeps) PlaySound(Sound::decision);
    }
    if (step == kWhirlStep) PlaySound(Sound::reelWhirl);
    co_await Pause(0.1);
    for (const auto& chaser : kChasers) {
      if (step >= chaser.outFrom) partOf(chaser).Hide();
    }
  }
}

}  // namespace nivalune
