/*
 * Checks, frame by frame, how the run scene's cameras, backdrops, scenery, rain, lightning and
 * scrolling objects answer to the runner. A test calls Open first, since the view, the level and
 * the runner are empty until then. It then switches on one camera with Use and puts the runner
 * somewhere with MoveTo. Both run a frame, so the camera has already reacted when Eye reads its
 * position. Expected positions are worked out from the runner's own.
 */
#include "scenes/run/run_view.h"

#include "core/effects/scrolling_object.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/scrolling_texture.h"
#include "engine/ui/image.h"
#include "runner/ichika.h"
#include "runner/zorine.h"
#include "scenes/kit/kit.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/runners.h"
#include "support/game_test.h"
#include "support/level_sketch.h"
#include "world/follow_camera.h"
#include "world/parallax_scroller.h"

namespace nivalune {
namespace {

constexpr float kClose = 0.002f;

// Until her go sign the runner stays where a test puts her.
class RunViewTest : public GameTest {
 protected:
  // Builds the view, the level from its sketch and then both runners, and shows the one that
  // leads. The level begins only after the scene has loaded. Calling it again replaces the view,
  // the level and the runner, so references taken from an earlier scene must not be kept.
  void Open(int number, std::string_view sketch = "", bool ichika = false) {
    Game();
    Gc().selectedGirlID = number;
    LoadTestScene("Test", [&](Object& scene) {
      view.emplace(BuildRunView(scene));
      level = BuildLevel(scene, LevelMap::Parse(number, MapFromSketch(sketch)));
      const RunnerObjects runners = BuildRunners(scene);
      Object& lead = ichika ? runners.ichika : runners.zorine;
      lead.position = {0, -3.95f};  // Touching the ground would set her off.
      lead.Show();
      runner = lead.Need<LeadRunner>();
    });
    runner->BeginLevel(number);
  }

  // The camera behaviours already sit on the main camera, so this only switches one on or off.
  // With false it still runs a frame.
  template <class Kind>
  Kind& Use(bool enabled = true) {
    Kind& behaviour = view->mainCamera.Need<Kind>();
    behaviour.SetEnabled(enabled);
    Game().Frame();
    return behaviour;
  }

  void MoveTo(Vec2 point) {
    runner->object().position = point;
    Game().Frame();
  }

  Vec2 Eye() const { return view->mainCamera.position; }

  std::optional<RunView> view;
  Ref<Object> level;
  Ref<LeadRunner> runner;
};

// The lower edge has to stay at -5 however tall the view is. At size 5.63 that takes a camera
// raised by 0.63; if the second camera raised it once more, the edge would be at -4.37.
TEST_F(RunViewTest, ATallScreenSeesMoreAboveAndIsRaisedOnlyOnce) {
  for (const auto& [height, size] : {std::pair{1944, 5.f}, {2160, 5.63f}, {2340, 6.09f}}) {
    options.size = ScreenSize{1080, height};
    Restart();
    Open(51);
    Use<RunCamera>();
    // As when a marathon reaches its first tower.
    Use<RunCamera>(false);
    Use<RunCamera2>();
    const Camera& camera = view->mainCamera.Need<Camera>();
    EXPECT_FLOAT_EQ(camera.size, size);
    EXPECT_NEAR(camera.WorldView().min.y, -5, kClose);
  }
}

// The camera looks 2 units ahead of her: 10 + 2 = 12 facing right, 9 - 2 = 7 facing left. Her
// height of 8 does not move it.
TEST_F(RunViewTest, ATurnPansToHerOtherSideInGameTimeAndAQuickSecondTurnPansBack) {
  Open(2);
  Use<RunCamera>();
  MoveTo({10, 8});
  EXPECT_EQ(Eye(), (Vec2{12, 0}));

  engine().clock.timeScale = 0.5f;
  runner->Face(false);
  MoveTo({9, 8});
  Wait(0.5);
  EXPECT_NEAR(Eye().x, (12 + 7) / 2.f, 0.01);
  Wait(0.55);
  EXPECT_NEAR(Eye().x, 7, kClose);

  // The second turn comes after 0.4 seconds, while the first pan is still under way, so the camera
  // must come back from a point in between.
  runner->Face(true);
  Wait(0.4);
  runner->Face(false);
  Wait(1.1);
  EXPECT_NEAR(Eye().x, 7, kClose);
}

// The camera stays 1 below her but never under 0. The backdrop's size follows as 5 - 0.13 times
// the camera's height: 3.7 at 10 and 1.1 at 30. At 49 that would be negative, so it stops at 0.45.
// The last step drops her below the ground to see both return to their start.
TEST_F(RunViewTest, ATowerCameraClimbsWithHerAndZoomsTheLevelsBackdrop) {
  for (const int number : {52, 85, 98}) {
    Open(number);
    Use<RunCamera2>();
    const Object& zoomed = number == 52   ? view->darkBGCamera
                           : number == 85 ? view->normalBGCamera
                                          : view->duskBGCamera;
    const struct {
      float runnerY, cameraY, backdropSize;
    } steps[] = {{1, 0, 5}, {11, 10, 3.7f}, {31, 30, 1.1f}, {50, 49, 0.45f}, {-4, 0, 5}};
    for (const auto& step : steps) {
      MoveTo({0, step.runnerY});
      EXPECT_NEAR(Eye().y, step.cameraY, kClose);
      EXPECT_FLOAT_EQ(zoomed.Need<Camera>().size, step.backdropSize) << number;
    }
    // Once she is dead the camera no longer climbs: it goes to 3 + 2 across and to 0, not 19.
    runner->dead = true;
    MoveTo({3, 20});
    EXPECT_EQ(Eye(), (Vec2{5, 0}));
  }
}

// The reset flag costs one late frame: the first call only clears it, and the second may start
// tracking. She is at 15 then, so the camera's place 1 below her is the 14 where it already waits,
// and it takes over without a jump.
TEST_F(RunViewTest, OnAHighStartItWaitsForHerLanding) {
  Open(53);
  runner->object().position = {0, 20};
  view->mainCamera.position.y = 14;
  TowerCamera& camera = Use<RunCamera2>();
  MoveTo({0, 15});
  Gc().resetSkyCamera = true;
  runner->grounded = true;
  camera.OnLateFrame();
  EXPECT_FALSE(camera.startTracking);
  EXPECT_FALSE(Gc().resetSkyCamera);
  camera.OnLateFrame();
  EXPECT_EQ(Eye().y, 14);
  MoveTo({0, 17});
  EXPECT_EQ(Eye().y, 16);

  // A marathon's next level stops it, also in mid-climb.
  runner->grounded = camera.startTracking = false;
  Wait(0.5);
  EXPECT_EQ(Eye().y, 16);
}

// Each camera takes over far from where the other one stopped. One frame must bring it to -104 + 2
// = -102, with no glide across the level.
TEST_F(RunViewTest, TheFinalLevelsCamerasJumpToHerWhenTheyTakeOver) {
  Open(100, "", true);
  auto& tower = Use<RunCameraIchika2>();
  MoveTo({100, 12});
  tower.SetEnabled(false);
  runner->object().position = {-104, -4};
  Use<RunCameraIchika>();
  EXPECT_EQ(Eye(), (Vec2{-102, 0}));

  Use<RunCameraIchika>(false);
  runner->object().position = {80, -4};
  // Facing left, the camera belongs on her other side: 80 - 2 = 78.
  runner->Face(false);
  Use<RunCameraIchika2>();
  Wait(1);
  EXPECT_EQ(Eye().x, 78);
}

TEST_F(RunViewTest, TheIslandGlideTakesSixSeconds) {
  Open(97, "group 12 3 name=Island", true);
  // The camera needs its target before Use runs the first frame.
  view->mainCamera.Need<RunCameraIsland>().island = level->Child("Island");
  Use<RunCameraIsland>();
  // Halfway through the six seconds the camera is halfway from 0 to the island at 12. The later
  // wait passes the end by a second, to see that it stays there.
  Wait(3);
  EXPECT_NEAR(Eye().x, 6, 0.1);
  Wait(4);
  EXPECT_NEAR(Eye().x, 12, 0.05);
  EXPECT_EQ(Eye().y, 0);
}

TEST_F(RunViewTest, SceneryMovesOnlyOnceSeenAndOnlyWhileSheRuns) {
  Open(2,
       "ground -6 -5 60 1; far 3 -4 kind=farm name=Near; far 40 -4 kind=farm name=Unseen;"
       "cloud 3 2 speed=-1 name=Caught; cloud 40 2 name=Waiting; birdcatcher -2 0 1 4");
  Use<RunCamera>();
  // Picked by its place among the children, so reordering the backdrop's children breaks this
  // test.
  Object& hills = *view->normalBGCamera.children()[2];
  auto& scroller = hills.Need<ParallaxScroller>();
  scroller.SetEnabled(true);
  // A reference, so later checks read the current offset.
  const Vec2& scrolled = hills.Need<ScrollingTexture>().offset;
  const auto x = [&](const char* name) { return level->Child(name).position.x; };
  Wait(1);
  EXPECT_EQ(x("Near"), 3);
  EXPECT_EQ(x("Caught"), 3);
  EXPECT_EQ(scrolled.x, 0);

  runner->Go();
  Wait(2);
  constexpr float kRunning = 1.9f;  // She drops for the rest.
  EXPECT_NEAR(x("Near"), 3 + 0.25f * kRunning, 0.01);
  // The cloud moves for the full two seconds, 3 - 2 = 1, including the moment in which she still
  // drops.
  EXPECT_NEAR(x("Caught"), 1, 0.05);
  EXPECT_NEAR(scrolled.x, kRunning * scroller.speed, 0.04 * scroller.speed);
  Wait(2);
  EXPECT_FALSE(level->Child("Caught").active());
  EXPECT_EQ(x("Unseen"), 40);
  EXPECT_EQ(x("Waiting"), 40);
}

TEST_F(RunViewTest, TheRainTakesTheWeatherThatIsSetInTheSameFrame) {
  Open(51);
  Object& effect = view->rainPrefab2D;
  // Shown before the weather is set, with no frame between, so the effect must read the weather on
  // its first frame and not when it is shown.
  effect.Show();
  runner->weather = {300, 80, 90, 200, 30};
  Wait(0.05);
  EXPECT_EQ(effect.Child("Rain").Need<ParticleEmitter>().style.rate.most, 200);
  const ParticleStyle& mist = effect.Child("Mist").Need<ParticleEmitter>().style;
  EXPECT_EQ(std::tuple(mist.maxParticles, mist.rate.least, mist.rate.most),
            std::tuple(300, 80, 90));
  EXPECT_EQ(effect.rotation, -30);
}

TEST_F(RunViewTest, AWaterfallSoundsNearbyAndOnlyIfEffectsWereOnAtTheStart) {
  for (const bool effects : {true, false}) {
    Game();
    // Set before Open, because the waterfall takes the setting when the level starts. Switching
    // effects on afterwards must not wake it. Its volume follows the distance in both rounds; only
    // enabled() tells them apart.
    Gd().soundEffects = effects;
    Open(10, "waterfall 1 -5 1 6");
    Use<RunCamera>();
    Gd().soundEffects = true;
    const AudioSource& sound = level->Child("Waterfall").Need<AudioSource>();
    EXPECT_GT(sound.Volume(), 0.3);
    MoveTo({20, -4});
    Wait(0.05);
    EXPECT_EQ(sound.Volume(), 0);
    EXPECT_EQ(sound.enabled(), effects);
  }
}

// In level 69 the panel is still up after 1.1 seconds and gone after 1.3. The second round checks
// that it can flash again.
TEST_F(RunViewTest, AFlashEndsByItselfExceptWhereTheStoryHoldsIt) {
  for (const int number : {69, 64, 90}) {
    Open(number);
    Object& panel = BuildLightningPanel(AddCanvas(engine().stage.scene(), "Canvas").object());
    const Object& bolt = *panel.children()[1];
    for (int flash = 0; flash < 2; ++flash) {
      panel.Show();
      Wait(1.1);
      EXPECT_TRUE(bolt.shown());
      Wait(0.2);
      EXPECT_EQ(panel.shown(), number != 69);
    }
    if (number == 69) continue;
    EXPECT_EQ(bolt.Need<Image>().sprite.name(), "Scenery/bolt4");
    EXPECT_EQ(bolt.position.x, number == 64 ? 100 : 0);
  }
}

// The third number is the seconds for one way, and the trip starts at -5, not where the object was
// placed: after 5 seconds it is at 0, after 10 at 5, after 20 back at -5. The first kind also
// moves its object to height 0, while the second keeps 3.
TEST_F(RunViewTest, AScrollingObjectGoesToAndFroOrRests) {
  Object& scene = LoadTestScene();
  Object& shuttle = scene.AddChild("Shuttle", {0, 3});
  Object& once = scene.AddChild("Once", {0, 3});
  shuttle.Add<ScrollingObject>(-5, 5, 10, true);
  once.Add<ScrollingObject2>(-5, 5, 10, false);
  for (const float x : {0, 5, 0, -5, 0}) {
    Wait(5);
    EXPECT_NEAR(shuttle.position.x, x, 0.1);
  }
  EXPECT_EQ(shuttle.position.y, 0);
  EXPECT_EQ(once.position, (Vec2{5, 3}));
}

}  // namespace
}  // namespace nivalune
