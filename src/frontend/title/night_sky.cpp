/*
 * Makes the moon and stars of the title screen respond to presses. TouchManagerStar turns a press
 * into a world position, finds the collider there and picks the handler by the object's tag. The
 * moon leads to a chat when one is due, or else may show a countdown; a star leads to its girl's
 * special event. StarCon spawns the stars at its start from the event statuses in the record,
 * which also decide whether a star moves and whether its visit pays gold.
 */
#include "frontend/title/night_sky.h"

#include "core/audio/sound_manager.h"
#include "core/control/prizes.h"
#include "core/effects/blinks.h"
#include "core/effects/pulses.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/rules/daily.h"
#include "core/tables/ids.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_events.h"
#include "frontend/title/main_menu_manager.h"

namespace nivalune {

namespace {

constexpr int kStarGold = 5000;
constexpr int kCountdownTicks = 3;

float PlaceInRow(int girlID) {
  const auto found = std::ranges::find(kSpecialEventGirls, girlID);
  // A girl who isn't in the list gets place 0, the same as the first one in it.
  return found == kSpecialEventGirls.end() ? 0 : found - kSpecialEventGirls.begin();
}

}  // namespace

void SingleMoon::OnStart() {
  if (Gc().CanTalkToVada()) {
    object().Need<BlinkingSprite>().SetEnabled(true);
    object().Need<PulseSprite>().SetEnabled(true);
  }
  StartRoutine(UpdateVadaCheck());
}

Routine SingleMoon::UpdateVadaCheck() {
  // Before the intro has been shown the loop ends at once, and nothing polls for the rest of this
  // object's life.
  while (Gd().introShown) {
    co_await RealSeconds(updateVadaCheckInterval);
    if (Gc().CanTalkToVada()) object().Need<BlinkingSprite>().SetEnabled(true);
  }
}

void SingleMoon::Tapped() {
  if (Gc().CanTalkToVada()) {
    TalkToVada();
  } else if (Gd().introShown && Gd().nightNum > kNightFateful && Gd().nightNum <= kNightFinal) {
    ShowCountdownTimer();
  }
}

void SingleMoon::TalkToVada() {
  PlaySound(Sound::magicChime);
  Gc().talkingToVada = true;
  ChangeScene::LoadScene("Chat");
}

void SingleMoon::ShowCountdownTimer() {
  // Stops a countdown that is still running, so that two routines never write to the same text
  // after repeated taps.
  countdownCo_.Stop();
  countdownTimer->object().Hide();
  countdownCo_ = StartRoutine(DoCountdown());
}

Routine SingleMoon::DoCountdown() {
  countdownTimer->object().Show();
  // Tick 0 writes without waiting, so the time is there at once; ticks 1 to 3 each follow a second
  // later. That makes four writes in three seconds, after which the last text stays.
  for (int tick = 0; tick <= kCountdownTicks; ++tick) {
    if (tick > 0) co_await RealSeconds(1);
    countdownTimer->text = GetCountdownTime(Gd(), Gc().Now());
  }
}

void StarCon::OnStart() {
  for (int girlID = 0; girlID < GameData::kGirls; ++girlID) {
    if (Gd().specialEventStatus[girlID] < kSpecialEventFulfilled) continue;
    object().Spawn("Star" + std::to_string(girlID), [&](Object& star) {
      // With the default spacing of (1, 0), the girl at index 2 hangs two units to the right,
      // moved up or down by at most one unit.
      star.position = spacing * PlaceInRow(girlID) + Vec2{0, engine().decoration.Float(-1, 1)};
      starPrefab(star);
      // SingleStar's own start step looks up the event status by this id, so it is set while the
      // star is being built.
      star.Need<SingleStar>().girlID = girlID;
    });
  }
}

void SingleStar::OnStart() {
  // Read only here, so a star that is opened for the first time doesn't begin to move until the
  // scene is built again.
  animateStar = Gd().specialEventStatus[girlID] == kSpecialEventComplete;
  if (!animateStar) return;
  Random& random = engine().decoration;
  approachSpeed_ = random.Float(1.01f, 3.03f);
  growthBound_ = random.Float(1.3f, 1.6f);
  shrinkBound_ = random.Float(0.4f, 0.6f);
  rotateSpeed_ = random.Int(50, 99);
}

void SingleStar::OnFrame() {
  if (!animateStar) return;
  const float delta = engine().clock.delta();
  const float bound = growing_ ? growthBound_ : shrinkBound_;
  currentRatio_ = MoveTowards(currentRatio_, bound, approachSpeed_ * delta);
  // The exact comparison relies on MoveTowards stopping on the bound and not passing it. The ratio
  // swings between at most 1.6 and at least 0.4, which on a base size of 0.5 gives scales from 0.2
  // to 0.8.
  if (currentRatio_ == bound) growing_ = !growing_;
  object().scale = kOriginalSize * currentRatio_;
  object().rotation += rotateSpeed_ * delta;
}

void SingleStar::OpenSpecialEventPanel() {
  GameControl& gc = Gc();
  PlaySound(Sound::magicChime);
  // Only the first visit finds this status. Moving it on to complete before the save means that
  // the gold is paid once.
  if (gc.gd.specialEventStatus[girlID] == kSpecialEventFulfilled) {
    gc.gd.specialEventStatus[girlID] = kSpecialEventComplete;
    GiveGold(kStarGold);
    gc.Save();
  }
  gc.spEventActive = true;
  gc.selectedGirlID = girlID;
  if (Contains(kMoeGirls, girlID)) gc.DoMoeCutin(0);
  ChangeScene::LoadScene("Chat");
}

void TouchManagerStar::OnFrame() {
  const Input& input = engine().input;
  const WidgetEvents& widgets = widgetEvents();
  if (Gc().IsDesktop()) {
    // A press that a widget has taken is not passed on, so a button in front of a star doesn't
    // open the star as well.
    if (input.Pressed(Key::kMouse0) && !widgets.TookPress()) CheckTouch(input.mousePosition());
    return;
  }
  for (const Touch* touch : {input.TouchBegan(0), input.TouchBegan(1)}) {
    if (touch && !widgets.TookTouch(touch->finger)) CheckTouch(touch->position);
  }
}

void TouchManagerStar::CheckTouch(Vec2 screenPosition) {
  const MainMenuManager& menu = *MainMenuManager::instance;
  // The flags outlast a closing panel until the end of the frame, which keeps the closing press
  // from landing here.
  if (menu.optionsPanelActive || menu.extrasPanelActive || menu.newsPanelActive) return;
  const Collider* hit = physics().ColliderAt(Camera::Main()->ScreenToWorld(screenPosition));
  if (!hit) return;
  Object& touched = hit->object();
  if (touched.tag == kTagStar) touched.Need<SingleStar>().OpenSpecialEventPanel();
  if (touched.tag == kTagMoon) touched.Need<SingleMoon>().Tapped();
}

}  // namespace nivalune
