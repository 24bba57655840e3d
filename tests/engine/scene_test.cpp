/*
 * Drives whole frames of the engine and compares the exact order in which behaviours are called,
 * scenes change and routines go on. Recorder writes its calls to a log shared with the fixture,
 * and Take hands over that log and empties it, so a check covers only what came since. RoutineTest
 * adds routines that write to the same log, with time passed in frames of 1/60 s.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace nivalune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

class Recorder : public Behaviour {
 public:
  explicit Recorder(Log& log) : log_(log) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnSceneLoaded(const std::string& name) override { Note("loaded " + name); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
  }
  void Note(const std::string& what) { log_.push_back(object().name + " " + what); }

 private:
  Log& log_;
};

class SceneTest : public testing::Test {
 protected:
  Log Take() { return std::exchange(log, {}); }
  Recorder& Record(Object& parent, const char* name) {
    return parent.AddChild(name).Add<Recorder>(log);
  }

  // Declared before the engine, hence destroyed after it, so the recorders' references stay good
  // as long as the engine lives.
  Log log;
  Engine game{{.dataDir = "unused"}};
  Object& root = game.stage.lasting();
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  Recorder& a = Record(root, "a");
  a.StartRoutine(a.NoteAfter(EndOfFrame(), "end of frame"));
  a.StartRoutine(a.NoteAfter(NextFrame(), "routine"));
  a.StartRoutine(a.NoteAfter(NextPhysicsStep(), "stepped"));
  // Destroying waits for the end of the frame, so all the steps still run. 0.04 s holds two
  // physics steps, and the waiting routine goes on after the first.
  a.object().Destroy();
  game.Frame(0.04);
  EXPECT_THAT(log, ElementsAre("a create", "a enable", "a start", "a physics", "a stepped",
                               "a physics", "a frame", "a routine", "a late", "a end of frame",
                               "a disable", "a destroy"));
}

TEST_F(SceneTest, ALoadWaitsForTheFramesEndAndCreatesAllBeforeAnyStarts) {
  Ref<Recorder> kept, dropped;
  game.stage.AddScene("One", [&](Object& scene) {
    kept = Record(scene, "a");
    dropped = Record(scene, "b");
    // Hidden after it is added but before the builder returns, so it leaves nothing in the log,
    // not even a create.
    Record(scene, "hidden").object().Hide();
  });
  game.stage.AddScene("Two", [](Object&) {});
  game.stage.LoadScene("One");
  EXPECT_EQ(game.stage.sceneName(), "");
  game.Frame(0);
  // The first frame loads the scene at its end; this is the first that the new objects take part
  // in. At 0 s neither holds a physics step.
  game.Frame(0);
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable", "a loaded One",
                                  "b loaded One", "a start", "b start", "a frame", "b frame",
                                  "a late", "b late"));

  kept->object().KeepAcrossScenes();
  game.stage.LoadScene("Two");
  // An unknown name leaves the load already asked for in place.
  game.stage.LoadScene("Nowhere");
  game.Frame(0);
  EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "a late", "b late", "b disable",
                                  "b destroy", "a loaded Two"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, HidingAndDisablingPauseStepsWithoutStartingAgain) {
  Object& parent = root.AddChild("parent");
  Recorder& a = Record(parent, "a");
  game.Frame(0);
  Take();
  parent.Hide();
  game.Frame(0.02);
  EXPECT_THAT(Take(), ElementsAre("a disable"));
  // The stage's search passes over hidden objects; a path from a parent still finds them.
  EXPECT_EQ(game.stage.Find("a"), nullptr);
  EXPECT_EQ(root.Find("parent/a"), &a.object());

  parent.Show();
  a.SetEnabled(false);
  a.SetEnabled(true);
  game.Frame(0);
  EXPECT_THAT(Take(), ElementsAre("a enable", "a disable", "a enable", "a frame", "a late"));
  EXPECT_EQ(game.stage.Find("parent/a"), &a.object());
}

TEST_F(SceneTest, PhysicsKeepsItsRateAndDropsTimeAfterAStall) {
  for (const int rate : {30, 60, 144}) {
    const int64_t before = game.clock.physicsSteps();
    for (int i = 0; i < rate * 10; ++i) game.Frame(1.0 / rate);
    EXPECT_EQ(game.clock.physicsSteps() - before, 500) << rate;
  }
  // A stall of 30 s runs 5 steps, 0.1 s worth, and drops the rest: 3 * 500 + 5 = 1505. Real time
  // still counts it all.
  game.Frame(30);
  EXPECT_EQ(game.clock.physicsSteps(), 1505);
  EXPECT_NEAR(game.clock.realTime(), 60, 1e-6);
}

TEST_F(SceneTest, ATurnOfHalfACircleMirrorsTheChildren) {
  Object& parent = root.AddChild("parent", {10, 0});
  Object& child = parent.AddChild("child", {2, 1});
  parent.turn = 180;
  parent.scale = {2, 2};
  // 10 - 2 * 2 = 6 and 1 * 2 = 2; backwards, (12 - 10) / -2 = -1 and 4 / 2 = 2.
  EXPECT_EQ(child.WorldPosition(), (Vec2{6, 2}));
  child.SetWorldPosition({12, 4});
  EXPECT_EQ(child.position, (Vec2{-1, 2}));
}

class RoutineTest : public SceneTest {
 protected:
  void Run(double seconds) {
    // Part of a frame counts as a whole one: 0.01 s still runs one frame.
    for (int i = 0; i < seconds * 60; ++i) game.Frame(1.0 / 60);
  }

  Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    log.push_back(what);
  }
  // Reads the caller's flag through the reference, so the flag must outlive the routine.
  Routine Nested(const bool& open) {
    log.push_back("begun");
    co_await NoteAfter(Seconds(1), "inner");
    co_await Until([&] { return open; });
    log.push_back("open");
  }
  Routine ActThenWait(std::function<void()> act) {
    co_await NextFrame();
    act();
    log.push_back("acted");
    co_await NoteAfter(NextFrame(), "went on");
  }

  Behaviour& owner = root.AddChild("owner").Add<Behaviour>();
};

TEST_F(RoutineTest, NestsAndGoesOnWhileItsBehaviourIsDisabled) {
  bool open = false;
  const RoutineHandle handle = owner.StartRoutine(Nested(open));
  EXPECT_THAT(Take(), ElementsAre("begun"));
  owner.SetEnabled(false);
  // 57 frames, just short of the inner second.
  Run(0.95);
  EXPECT_THAT(log, IsEmpty());
  Run(1);
  EXPECT_THAT(Take(), ElementsAre("inner"));
  open = true;
  EXPECT_TRUE(handle.running());
  Run(0.01);
  EXPECT_THAT(Take(), ElementsAre("open"));
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, OnlyGameTimeFollowsTheTimeScale) {
  game.clock.timeScale = 0.5f;
  owner.StartRoutine(NoteAfter(Seconds(1), "game"));
  owner.StartRoutine(NoteAfter(RealSeconds(1), "real"));
  Run(1);
  EXPECT_THAT(Take(), ElementsAre("real"));
  Run(1);
  EXPECT_THAT(Take(), ElementsAre("game"));
}

TEST_F(RoutineTest, MayStopItselfOrItsOwner) {
  RoutineHandle handle;
  Behaviour* actor = nullptr;
  const std::function<void()> ways[] = {
      [&] { handle.Stop(); },
      [&] { actor->StopAllRoutines(); },
      [&] { actor->object().Destroy(); },
      [&] {
        // Hiding ends routines for good, unlike disabling, and showing the object again does not
        // revive them.
        actor->object().Hide();
        actor->object().Show();
      },
  };
  for (const auto& way : ways) {
    actor = &root.AddChild("actor").Add<Behaviour>();
    handle = actor->StartRoutine(ActThenWait(way));
    Run(0.1);
    // The code after the act still runs up to the next wait, so "acted" is written and "went on"
    // is not.
    EXPECT_THAT(Take(), ElementsAre("acted")) << &way - ways;
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(RoutineTest, DoesNotStartOnAHiddenObject) {
  owner.object().Hide();
  EXPECT_FALSE(owner.StartRoutine(Nested(true)).running());
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace nivalune
