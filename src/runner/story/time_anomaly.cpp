// The flashbacks of level 100: an earlier level, with Infinity in place of its key.
#include <fmt/core.h>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/physics/collider.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "runner/story/scripts.h"
#include "runner/story/time_travel.h"
#include "runner/zorine2.h"
#include "world/follow_camera.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

// The past is built 100 to the left of the castle, so a start at x -104.41 is -4.41 in that
// level's own coordinates.
constexpr Vec2 kPastOffset{-100, 0};
constexpr float kHeroineAhead = 0.2f;
constexpr float kHeadStart = 3;
constexpr double kDateTime = 16;
constexpr int kCastleLevel = 60;
constexpr Weather kCastleWeather{150, 50, 60, 175, 25};

// Where Ichika stands and which way the girls run.
struct Mark {
  Vec2 at;
  bool right = true;
};

// One trip to the past. start and infinity are places in the shifted old level, while back is a
// place in the castle; flee is what Infinity does once they have returned.
struct Flashback {
  int level;
  const char* date;
  Track music, musicAfter;
  Mark start;
  Vec2 infinity;
  Mark back;
  void (RunInfinity::*flee)();
};

// Looked up with blockNum - 1, so the entries must stay in block order.
constexpr Flashback kFlashbacks[] = {
    {.level = 31,
     .date = "2021.12.31",
     .music = Track::strollThroughAStrangeLand,
     .musicAfter = Track::evilTechnologyGameMenu,
     .start = {{-104.41f, -1}},
     .infinity = {-26.5f, -3},
     .back = {{96.41f, -2}},
     .flee = &RunInfinity::GoToBlock2Infinity},
    {.level = 37,
     .date = "2022.12.29",
     .music = Track::futureCityLife,
     .musicAfter = Track::intoBattleV001,
     .start = {{-104.41f, -1}},
     .infinity = {-34.5f, -1},
     .back = {{103.61f, 12}, false},
     .flee = &RunInfinity::GoToBlock3Infinity},
    {.level = 48,
     .date = "2023.12.30",
     .music = Track::evilTechnologyGameMenu,
     .musicAfter = Track::intoBattleV001,
     .start = {{-104.41f, -1}},
     .infinity = {-29.5f, -2},
     .back = {{80.41f, 26}},
     .flee = &RunInfinity::GoToBlock4Infinity},
    {.level = kCastleLevel,
     .date = "2025.01.16",
     .music = Track::bustlingAncientCity,
     .musicAfter = Track::rpgBattleClimaxV001,
     .start = {{-104.81f, 26}},
     .infinity = {-114.5f, 31},
     .back = {{130.41f, 34}},
     .flee = &RunInfinity::LastLeapInfinity},
};

// The mark is a copy and moves on by 0.2 for each girl, the way they face: from 96.41 facing right
// the second stands at 96.61, from 103.61 facing left at 103.41.
void PlaceGirls(Mark mark) {
  for (Runner* girl : RunnersPresent()) {
    girl->object().position = mark.at;
    girl->Face(mark.right);
    girl->stopRequest = true;
    mark.at.x += mark.right ? kHeroineAhead : -kHeroineAhead;
  }
}

// The temples are seen flat and by day; the castle is climbed, in the dark and the rain.
void ShowSky(int level) {
  // One background camera and one follow script are active at a time. Level 31 gets the normal
  // background and the flat camera, the castle the dark one with rain, and the final level the
  // dusk one; these last two share the tower camera.
  RunManager& run = *RunManager::instance;
  const bool present = level == kFinalLevel;
  const bool castle = level == kCastleLevel;
  const bool climbed = present || castle;
  run.duskBGCamera->SetActive(present);
  run.darkBGCamera->SetActive(castle);
  run.normalBGCamera->SetActive(!climbed);
  Ichika::instance->weather = kCastleWeather;
  run.rainPrefab2D->SetActive(castle);

  auto& tower = run.mainCamera->Need<RunCameraIchika2>();
  run.mainCamera->Need<RunCameraIchika>().SetEnabled(!climbed);
  tower.SetEnabled(climbed);
  if (castle) tower.UseDarkCamera();
  if (present) tower.UseDuskCamera();
}

// Swaps the scene while time is slowed. The final level is only hidden, since it is needed again;
// the old level is returned for the caller to destroy.
Object& EnterPast(const Flashback& flashback) {
  RunManager& run = *RunManager::instance;
  run.levelObject->Hide();
  Object& past = run.buildLevel(flashback.level, kPastOffset);
  // They would be saved as items of the final level.
  if (Object* items = past.Find(fmt::format("Items{}", flashback.level))) items->Hide();
  PlaceGirls(flashback.start);
  ShowSky(flashback.level);

  RunInfinity& infinity = *RunInfinity::instance;
  infinity.object().position = flashback.infinity;
  infinity.Stop();
  // Turns her towards the girls: at -114.5 against their -104.81 she is on their left and faces
  // right, in the other flashbacks she faces left.
  infinity.Face(flashback.infinity.x < flashback.start.at.x);
  Ichika::instance->infinityCanBeHit = true;
  return past;
}

}  // namespace

// blockNum must be 1 to 4. The routine runs beside ChaseIntoPast, and both wait for the same hit.
Routine TimeAnomaly(int blockNum) {
  const Flashback& flashback = kFlashbacks[blockNum - 1];
  RunManager& run = *RunManager::instance;
  Ichika& ichika = *Ichika::instance;
  RunInfinity& infinity = *RunInfinity::instance;
  Object& barrier = run.levelObject->Child(fmt::format("Block{}", blockNum));
  const Vec2 cameraWas = run.mainCamera->position;
  // Has to be read before EnterPast moves her. She returns 3 nearer to the girls than she was:
  // from 102.5, running right, that gives 99.5.
  const float infinityBack = infinity.Position().x + (flashback.back.right ? -1 : 1) * kHeadStart;

  // Time spent in the past does not count against the countdown.
  Gc().PauseFinalClock();
  co_await LeaveThisTime(flashback.music);
  Object& past = EnterPast(flashback);
  co_await EnterOtherTime();
  // Beside the chase, so that a quick hit does not leave the girls running on into her.
  RoutineHandle date = ichika.StartRoutine(ShowDate(flashback.date, kDateTime));
  // There is no time limit: without a hit the flashback goes on.
  co_await When([&] { return ichika.infinityHits >= blockNum; });
  date.Stop();
  // The stopped ShowDate can no longer hide its text itself.
  run.timeText->Hide();

  past.Hide();
  past.Destroy();
  // Opens the way before the girls are put back; the panes fade only once time runs as usual.
  barrier.Need<Collider>().SetEnabled(false);
  run.levelObject->Show();
  PlaceGirls(flashback.back);
  // Restores the view along with the girls, so it need not travel back from the past.
  run.mainCamera->position = cameraWas;
  ShowSky(kFinalLevel);
  infinity.object().position = {infinityBack, flashback.back.at.y};
  (infinity.*flashback.flee)();
  co_await LeaveThisTime(flashback.musicAfter);
  co_await EnterOtherTime();

  for (Object* pane : barrier.children()) FadeOut(*pane, 0.3f);
  if (flashback.level == kCastleLevel) SoundManager::instance->StartHeartBeat();
  Gc().UnpauseFinalClock();
}

}  // namespace nivalune
