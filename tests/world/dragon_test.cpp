/*
 * Plays the levels with the dragon Zadov in the real Run scene, mostly with the presses of their
 * stored replays. StartReplay() opens a level and schedules its presses, then RunTo() and
 * RunToKey() let the game run to the place to be checked. RideTest also reads the speech bubble
 * frame by frame. Positions, sounds, music, time scale and what is shown are the evidence that the
 * scripted scenes ran in full and cleaned up after themselves.
 */
#include <fstream>

#include "core/audio/music_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_search.h"
#include "runner/flow/level_title.h"
#include "runner/ichika.h"
#include "runner/zorine2.h"
#include "support/run_scene_test.h"
#include "world/dragon/run_dragon.h"
#include "world/dragon/run_zadov_sleeping.h"
#include "world/speech_bubble.h"

namespace nivalune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DragonTest : public RunSceneTest {
 protected:
  // Opens the real level with its replay's presses scheduled.
  void StartReplay(int level) {
    Open(level);
    SchedulePresses(level);
  }

  void SchedulePresses(int level) {
    // The number is padded to three digits, so level 55 reads 055.txt.
    std::ifstream file(fmt::format("{}/test-data/replays/{:03}.txt", ProgramFolder(), level));
    ASSERT_TRUE(file);
    for (std::string line; std::getline(file, line);) {
      // Only the timed presses are taken from the replay; its other lines are left out, as the
      // level has been opened already.
      if (line.starts_with("at ")) Play(line);
    }
  }

  void RunTo(float x) {
    // Her death ends the wait too, so a failed run is reported at once, with the place, and not
    // after 400 seconds.
    WaitFor([&] { return Her().Position().x >= x || Her().dead; }, 400);
    ASSERT_FALSE(Her().dead) << "at " << Her().Position().x;
  }
  void RunToKey() { Play("until key 400"); }

  static RunDragon& Zadov() { return *Manager().levelObject->GetInChildren<RunDragon>(); }
  static SpeechBubble& Bubble() { return *SpeechBubble::instance; }
  static float TimeScale() { return engine().clock.timeScale; }
  static Track Music() { return MusicManager::instance->currentMusic; }
};

struct Ride {
  int level;
  // She is on his back, or over it, up to here.
  float partingX;
  // Who speaks each line: Zadov, the Heroine or Ichika.
  const char* speakers;
  // Null where the last line is not to be compared.
  const char* lastLine;
};

constexpr Ride kRides[] = {
    {55, 257, "ZZHZZHHZZHHZHHZZHZZZH", "Got it!"},
    {56, 173, "ZHZZH", "Gotcha!"},
    {57, 205, "ZHHZH", "Gotcha!"},
    {58, 205, "ZHZHZH", "Roger!"},
    {59, 279, "ZHZZZHZZZHZHZZH", "Farewell Zadov!"},
    {75, 190, "IZIZZIZIIZZIZZZI", "Got it!"},
    {76, 400, "ZIZZZIZIZI", "Gotcha!"},
    {77, 400, "ZI", nullptr},
    {78, 289, "ZHZIIHIHZIZIZHZZZZHI", "Thanks for everything!"},
    {97, 500, "ZIIZZIZZZZZZZZZZZI", "Zadov!?..."},
};

class RideTest : public DragonTest, public testing::WithParamInterface<Ride> {
 protected:
  // Once a frame.
  void Listen() {
    const bool shown = Bubble().object().shown();
    const Text& text = *Bubble().bubbleText;
    // A line has ended when the bubble hides or its text changes. By then the text shown in the
    // frame before must have been the whole line, or it was taken away while still being typed.
    if (!line.empty() && (!shown || text.text != line)) {
      EXPECT_EQ(read, line) << "was cut short";
      lastLine = std::exchange(line, "");
    }
    if (!shown) return;
    // An empty line here means a new one has just begun, so its speaker is noted once and not in
    // each frame. Speaker 0 gives Z, 1 gives H and 2 gives I.
    if (line.empty()) speakers += "ZHI"[Bubble().speaker()];
    line = text.text;
    read = text.ShownText();

    const Rect box = ToScreen(Bubble().object()).Bounds(Widget::Of(Bubble().object()).LocalRect());
    // Clipping to the screen changes the box only if part of it lies outside.
    if (box.Clipped(ScreenRect()) != box) offScreen = line;
    const Talker& talker = *Talker::of[Bubble().speaker()];
    const Camera& camera = *Camera::Main();
    const Vec2 crown = camera.WorldToScreen(talker.object().WorldMatrix().Point(talker.crown));
    // Screen pixels to one world unit, as the camera's size is half the height it sees. At a size
    // of 5, a screen 1280 high has 128, and the tail may be 64 from the speaker's crown.
    const float unit = ScreenRect().Height() / (2 * camera.size);
    if ((ScreenPosition(*Bubble().tail) - crown).Length() > 0.5f * unit) astray = line;
    if (const std::string danger = DangerIn(box); !danger.empty()) {
      hidden = fmt::format("{} under \"{}\"", danger, line);
    }
  }

  // The last three stay empty while all is well; otherwise they hold the latest line that was off
  // the screen, away from its speaker or over a danger.
  std::string speakers, lastLine, offScreen, astray, hidden;

 private:
  // The line now in the bubble, and as much of it as had been typed in the last frame looked at.
  std::string line, read;
};

TEST_P(RideTest, SheStaysAboardAndEveryLineIsReadInTurn) {
  const Ride& ride = GetParam();
  constexpr ScreenSize kScreens[] = {{720, 1280}, {1080, 2340}, {960, 1280}};
  // The remainder spreads the rides over three shapes of screen: level 55 gets 1080 by 2340, 56
  // gets 960 by 1280 and 57 gets 720 by 1280.
  options.size = kScreens[ride.level % 3];
  options.seed = ride.level;
  StartReplay(ride.level);

  float furthestFromSaddle = 0;
  // Runs at every step of the wait, as Listen() must see a line's last frame to know that it was
  // typed out.
  const auto watch = [&] {
    Listen();
    // Before x 0 she may not have mounted yet, and past the parting she is on her own, so the
    // distance counts only in between. It is measured for all the runners present.
    if (Zadov().Position().x > 0 && Zadov().Position().x < ride.partingX) {
      for (const Runner* runner : RunnersPresent()) {
        const float offset = std::fabs(runner->Position().x - Zadov().Position().x);
        furthestFromSaddle = std::max(furthestFromSaddle, offset);
      }
    }
    return Her().gotKey || Her().dead;
  };
  WaitFor(watch, 400);

  EXPECT_TRUE(Her().gotKey);
  EXPECT_LT(furthestFromSaddle, 0.6f);
  EXPECT_EQ(speakers, ride.speakers);
  // A string cannot be compared with a null pointer, and level 77 has one here.
  if (ride.lastLine) {
    EXPECT_EQ(lastLine, ride.lastLine);
  }
  EXPECT_EQ(offScreen, "");
  EXPECT_EQ(astray, "");
  EXPECT_EQ(hidden, "");
}

// Names each test after its level, so a level may stand in the table only once.
INSTANTIATE_TEST_SUITE_P(Levels, RideTest, testing::ValuesIn(kRides),
                         [](const auto& ride) { return std::to_string(ride.param.level); });

// She jumps one unit before the place where the speed changes and is looked at eight units after
// it, when she has to be over him again.
TEST_F(DragonTest, AJumpAcrossAChangeOfSpeedEndsOnHisBack) {
  for (const auto& [level, change] : {std::pair{55, 125.f}, {78, 90.f}, {97, 290.f}}) {
    StartReplay(level);
    RunTo(change - 1);
    Play("key Space");
    RunTo(change + 8);
    EXPECT_NEAR(Her().Position().x, Zadov().Position().x, 0.6f) << level;
    Restart();
  }
}

TEST_F(DragonTest, HeCarriesHerOnAfterTheCatch) {
  for (const int level : {54, 74}) {
    StartReplay(level);
    RunToKey();
    Wait(5);
    EXPECT_GT(Zadov().moveSpeed, 0);
    EXPECT_LT((Her().Position() - Zadov().Position()).Length(), 1) << level;
  }
}

// With no title to wait for, he sets off in the very step in which the key is put on his back.
TEST_F(DragonTest, HeBringsTheKeyInAMarathonToo) {
  Play("set runningMarathon true\nset continueMara true");
  Gc().marathonMode = kMaraModeCh4;
  dataFolder.Write("summit.tmx", MapFromSketch("ground 70 13 30 1"));
  // Level 53 becomes a bare summit, with its floor's top at y 14 from x 70 to 100.
  ReplaceLevelFile(53, dataFolder.Path() / "summit.tmx");
  Open(53);
  ReachKey();
  RunToKey();
  ASSERT_EQ(Manager().level, 54);
  // The marathon has moved on to level 54 by itself. Only the presses are scheduled, as
  // StartReplay() would open the level anew and lose the passage between the two.
  SchedulePresses(54);
  RunToKey();
  EXPECT_TRUE(Her().gotKey);
}

TEST_F(DragonTest, OnlyOvershootingTheKeyOfLevel56OpensTheVideo) {
  dataFolder.Write("settings.json", R"({"videoLink": "https://example.org/video"})");
  StartReplay(56);
  RunToKey();
  Wait(2);
  EXPECT_THAT(GetServices().device.OpenedLinks(), IsEmpty());

  StartReplay(56);
  // With the key hidden she cannot catch it and runs on past its place, which is what opens the
  // link.
  Manager().key->Hide();
  RunTo(183);
  Wait(1);
  EXPECT_THAT(GetServices().device.OpenedLinks(), ElementsAre("https://example.org/video"));
}

TEST_F(DragonTest, OnTheTriosRideEachHalfOfTheScreenIsShownWithItsGirlsKeys) {
  for (const Platform platform : {Platform::kLinux, Platform::kAndroid}) {
    SCOPED_TRACE(static_cast<int>(platform));
    options.platform = platform;
    // The game is started again so that it comes up on the platform just chosen.
    Restart();
    StartReplay(78);
    const bool touch = platform == Platform::kAndroid;
    for (const auto& [half, tip] :
         {std::pair{Manager().rightHalfPanel,
                    touch ? "Tap the RIGHT half of the screen for \"SONIC\"!"
                          : "RIGHT click, S, X or → for \"SONIC\"!"},
          {Manager().leftHalfPanel, touch ? "Tap the LEFT half of the screen for \"TAILS\"!"
                                          : "LEFT click, A, Z or ↓ for \"TAILS\"!"}}) {
      ASSERT_TRUE(WaitFor([&] { return half->shown(); }, 120));
      EXPECT_GT(Zadov().Position().x, 100);
      EXPECT_TRUE(Manager().tipText->object().shown());
      EXPECT_EQ(Manager().tipText->text, tip);
      // A hint lasts about seven seconds: it is still there after 6.9 and has to be gone 0.2
      // later.
      Wait(6.9);
      EXPECT_TRUE(half->shown());
      ASSERT_TRUE(WaitFor([&] { return !half->shown(); }, 0.2));
    }
    Wait(0.1);
    EXPECT_FALSE(Manager().tipText->object().shown());
  }
}

TEST_F(DragonTest, TheBowTakesBothGirlsFromTheCastle) {
  StartReplay(75);
  RunToKey();
  EXPECT_EQ(Music(), Track::bustlingAncientCity);
  EXPECT_TRUE(Ichika::instance->fakeKizunaBow75->shown());
  ASSERT_TRUE(WaitForText("Door 75 Unlocked!"));
  // The runners' own sprites are invisible here, while the bow that stands in for them is shown.
  EXPECT_EQ(Her().sprite->color.a, 0);
  EXPECT_EQ(Manager().zorineBody75->Need<SpriteRenderer>().color.a, 0);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(DragonTest, TheyTeleportOntoHimAndCrossTheDarkWaters) {
  StartReplay(76);
  const auto& heroine = Zadov().figure->Need<SpriteRenderer>();
  RunTo(3);
  // Alpha runs from 0 to 1, so a sum of 0 means that both girls are invisible, and the sum of 2
  // further on that both are fully drawn.
  EXPECT_EQ(Her().sprite->color.a + heroine.color.a, 0);
  Play("key Space");
  RunTo(7);
  EXPECT_LT(TimeScale(), 1);
  EXPECT_TRUE(Manager().fakeKizunaBow76->shown());
  RunTo(11);
  EXPECT_EQ(Her().sprite->color.a + heroine.color.a, 2);
  EXPECT_FALSE(Manager().fakeKizunaBow76->shown());
  EXPECT_TRUE(Her().grounded);

  // Time slows again shortly before the key at x 372, and must be back to normal once the door's
  // message appears.
  RunTo(368);
  EXPECT_LT(TimeScale(), 1);
  RunToKey();
  EXPECT_EQ(TimesPlayed(Sound::keyGet), 1);
  EXPECT_NEAR(Her().Position().x, 372, 0.5f);
  ASSERT_TRUE(WaitForText("Door 76 Unlocked!"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_NEAR(Her().Position().x, Zadov().Position().x, 0.6f);
}

TEST_F(DragonTest, TheHeroineWakesAsTheDarknessLifts) {
  StartReplay(77);
  const auto& heroine = Zadov().figure->Need<Animator>();
  RunTo(160);
  EXPECT_TRUE(Manager().darkBGCamera->shown());
  // In the dark she is not yet in the riding pose; between x 160 and 170 the dark camera goes and
  // the pose comes.
  EXPECT_NE(heroine.clipName(), "ride");
  RunTo(170);
  EXPECT_LT(TimeScale(), 1);
  EXPECT_FALSE(Manager().darkBGCamera->shown());
  EXPECT_EQ(heroine.clipName(), "ride");
  ASSERT_TRUE(WaitForText("Door 77 Unlocked!"));
  EXPECT_EQ(TimesPlayed(Sound::keyGet), 1);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FLOAT_EQ(Zadov().moveSpeed, kRunSpeed);
  EXPECT_NEAR(Her().Position().x, Zadov().Position().x, 0.6f);
}

TEST_F(DragonTest, TheLastRideEndsWithAGlideToTheIsland) {
  StartReplay(97);
  RunTo(290);
  EXPECT_EQ(TimesPlayed(Sound::swirlDown), 5);
  EXPECT_EQ(TimeScale(), 1);
  const double talkBegan = engine().clock.time();
  RunToKey();
  // The talk's length is pinned to a tenth of a second, so a change to its lines or pauses will
  // show here.
  EXPECT_NEAR(engine().clock.time() - talkBegan, 54.3, 0.1);
  Wait(6.1);
  EXPECT_TRUE(Zadov().island->shown());
  EXPECT_NEAR(Manager().mainCamera->position.x, Zadov().island->WorldPosition().x, 0.1f);
  EXPECT_NEAR(Her().Position().x, Zadov().Position().x, 0.6f);
  EXPECT_EQ(TimesPlayed(Sound::keyGet), 1);
  // Counted from the key, the island is in view after 6.1 seconds and the title has faded out
  // after 7.6.
  Wait(1.5);
  EXPECT_EQ(Manager().title->levelTitlePanel->Need<WidgetGroup>().alpha, 0);
}

TEST_F(DragonTest, ARetryAfterADeathInMidScriptStartsAfresh) {
  // What the scripts change along the way. It is taken at x 2 on a first run and again at x 2
  // after the retry, and the two must be equal.
  const auto state = [] {
    return std::tuple(TimeScale(), Music(), MusicManager::instance->VolumeOf(Music()),
                      Her().moveSpeed, Her().originalAnimSpeed, Zadov().moveSpeed,
                      Manager().tipText->object().shown(), Manager().darkBGCamera->shown(),
                      Bubble().object().shown());
  };
  // Sped up, just after a change of music, in slow motion, under a hint, or in a strike; or in
  // the middle of a line, the second of a talk.
  struct Death {
    // Where she dies; 0 stands for the second line of a talk instead of a place.
    int level;
    float x = 0;
  };
  std::vector<Death> deaths = {{54, 135}, {55, 130}, {59, 142}, {74, 105}, {75, 110}, {76, 7},
                               {76, 367}, {77, 165}, {78, 110}, {97, 29},  {97, 80},  {97, 140}};
  // Adds a death in mid-line for each of the ten rides to the twelve places above.
  for (const Ride& ride : kRides) deaths.push_back({ride.level});
  for (const auto& [level, x] : deaths) {
    SCOPED_TRACE(fmt::format("level {} at {}", level, x));
    // Leaves lives to spare, so that the death can be followed by a retry.
    Play("set nLives 9");
    StartReplay(level);
    RunTo(2);
    const auto fresh = state();
    if (x != 0) {
      RunTo(x);
    } else {
      int lines = 0;
      std::string line;
      // Counts lines as they begin, and stops in the second with more than three characters typed.
      // A hidden bubble clears the remembered text, so the same words shown again count as a new
      // line.
      ASSERT_TRUE(WaitFor(
          [&] {
            const Text& text = *Bubble().bubbleText;
            if (!Bubble().object().shown()) {
              line.clear();
              return false;
            }
            if (text.text != line) {
              ++lines;
              line = text.text;
            }
            return lines == 2 && text.ShownText().size() > 3;
          },
          400));
    }
    Her().HitEnemy();
    Wait(8);
    // Slow motion has to end with the death itself, before the retry is clicked.
    EXPECT_EQ(TimeScale(), 1);
    Play("click RetryButton");
    Wait(0.5);
    RunTo(2);
    EXPECT_EQ(state(), fresh);
    Restart();
  }
}

TEST_F(DragonTest, HeIsSilentBehindTheContinueScreen) {
  Play("set wentFromShopToRun true");
  Open(55);
  // The wait is expected to run out: the bubble must stay hidden for the whole 15 seconds.
  EXPECT_FALSE(WaitFor([] { return Bubble().object().shown(); }, 15));
}

TEST_F(DragonTest, TheHeroineJoinsHimBeforeHeFadesAway) {
  UseLevels("dragon -7.25 -2.2 mode=lastLevel");
  Open(kFinalLevel);
  RunTo(10);
  // Up to here the second girl is neither counted in the level nor visible; both change by the
  // time the line with her name is shown.
  EXPECT_FALSE(Ichika::instance->doublesLevel);
  EXPECT_EQ(Zorine2::instance->sprite->color.a, 0);
  ASSERT_TRUE(WaitForText("Zadov?! My name is Zorine!"));
  EXPECT_TRUE(Ichika::instance->doublesLevel);
  EXPECT_EQ(Zorine2::instance->sprite->color.a, 1);
  RunTo(43);
  EXPECT_FALSE(Zadov().object().shown());
  EXPECT_EQ(Music(), Track::evilTechnologyGameMenu);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(DragonTest, HeSleepsUntilIchikaFalls) {
  UseLevels("sleepingdragon 0 -4");
  Open(83);
  const auto& sleeper = *Manager().levelObject->GetInChildren<RunZadovSleeping>();
  std::vector<long> marks;
  for (int second = 0; second < 5; ++second) {
    // The first look is after half a second and the rest follow a second apart, which keeps them
    // midway between the changes.
    Wait(second == 0 ? 0.5 : 1);
    marks.push_back(
        std::ranges::count_if(sleeper.sleepMarks, [](Object* z) { return z->shown(); }));
  }
  // The marks come one by one up to four, then begin again with one.
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 1));
  Her().HitEnemy();
  // He does not wake at once: the mark is still hidden three seconds after her fall and shown
  // after four.
  Wait(3);
  EXPECT_FALSE(sleeper.wakeMark->shown());
  Wait(1);
  EXPECT_TRUE(sleeper.wakeMark->shown());
  EXPECT_FALSE(sleeper.sleepMarks[0]->shown());
}

}  // namespace
}  // namespace nivalune
