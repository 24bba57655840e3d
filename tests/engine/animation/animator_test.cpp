/*
 * Drives an Animator on a single sprite through clips, parameters, triggers and events, and checks
 * the sprite, position or clip name after a given time. Run passes a span of time, while
 * game_.Frame makes one frame of exactly the given length, which the test of long frames depends
 * on.
 */
#include "engine/animation/animator.h"

#include <functional>

#include "engine/graphics/stage_fixture.h"
#include "engine/platform/failure.h"

namespace nivalune {
namespace {

class AnimatorTest : public StageFixture {
 protected:
  // The three members are built in this order, and each needs the one before it.
  SpriteRenderer& renderer_ = Place({});
  Object& object_ = renderer_.object();
  Animator& animator_ = object_.Add<Animator>();
};

TEST_F(AnimatorTest, ParametersChooseClipsAndOnlyAChangeRestartsOne) {
  const Sprite stand = Square("stand"), left = Square("left"), right = Square("right");
  animator_.AddClip("stand", {.frames = {stand}})
      .AddClip("run", {.frames = {left, right}, .framesPerSecond = 2})
      .AddClip("land", {.duration = 0.1, .next = "stand"})
      .When("action", 1, "run")
      .When("action", 5, "land");
  Run(0.1);
  EXPECT_EQ(renderer_.sprite, stand);
  animator_.SetInt("action", 1);
  Run(0.4);
  EXPECT_EQ(renderer_.sprite, left);
  animator_.SetInt("action", 1);
  Run(0.2);
  // At two frames a second, 0.6 s into the clip is its second picture. Had setting the same value
  // restarted it, only 0.2 s would have passed and left would still show.
  EXPECT_EQ(renderer_.sprite, right);
  animator_.speed = 2;
  Run(0.24);
  // At double speed 0.24 s counts as 0.48, which takes the clip to 1.08 s and so round to its
  // first picture; at normal speed it would stand at 0.84 on the second.
  EXPECT_EQ(renderer_.sprite, left);
  animator_.SetInt("action", 5);
  Run(1);
  // The parameter is still 5, yet "land" isn't started again after it has handed over to "stand".
  EXPECT_EQ(animator_.clipName(), "stand");
}

TEST_F(AnimatorTest, EventsComeOnceALoopEvenInALongFrameAndMayChangeTheClip) {
  int loops = 0;
  const auto count = [&](Object&) {
    // Changes the clip from inside one of its own events. By 0.2 s six loops of 0.03 s would have
    // ended, so a count of five shows that the rest of the frame is dropped.
    if (++loops == 5) animator_.Play("rest");
  };
  animator_.AddClip("spin", {.duration = 0.03, .events = {{ClipEvent::kAtEnd, count}}})
      .AddClip("rest", {});
  game_.Frame(0.1);
  EXPECT_EQ(loops, 3);
  game_.Frame(0.1);
  Run(1);
  EXPECT_EQ(loops, 5);
}

TEST_F(AnimatorTest, DisablingPausesAndHidingStartsAfresh) {
  const auto hide = [](Object& object) { object.Hide(); };
  animator_.AddClip("idle", {})
      .AddClip("pop", {.loop = false,
                       .curves = {{Curve::Property::kY, {{0, 0}, {1, 10}}, false}},
                       .events = {{ClipEvent::kAtEnd, hide}}})
      .OnTrigger("go", "pop");
  // The second round shows that hiding returned the figure to its first clip and that "pop" starts
  // again from 0.
  for (int showing = 0; showing < 2; ++showing) {
    object_.Show();
    EXPECT_EQ(animator_.clipName(), "idle");
    animator_.SetTrigger("go");
    Run(0.3);
    animator_.SetEnabled(false);
    Run(1);
    // The curve climbs 10 in a second, so 0.3 s gives 3, and the second spent disabled adds
    // nothing.
    EXPECT_NEAR(object_.position.y, 3, 0.01);
    animator_.SetEnabled(true);
    Run(0.8);
    EXPECT_EQ(object_.position.y, 10);
    EXPECT_FALSE(object_.shown());
  }
}

TEST_F(AnimatorTest, ANameTheFigureDoesNotDeclareFailsWhereItIsUsed) {
  animator_.AddClip("idle", {})
      .AddClip("dizzy", {})
      .When("dizzy", 1, "dizzy")
      .Parameter("facing")
      .IgnoresTrigger("spit");
  animator_.SetInt("facing", 2);
  EXPECT_EQ(animator_.GetInt("facing"), 2);
  animator_.SetTrigger("spit");
  EXPECT_EQ(animator_.clipName(), "idle");
  // Three calls use a misspelt name, and "inhale" is a trigger neither declared nor listed as
  // ignored.
  for (const auto& misuse : std::initializer_list<std::function<void()>>{
           [&] { animator_.SetBool("dizy", true); }, [&] { animator_.GetInt("dizy"); },
           [&] { animator_.SetTrigger("inhale"); }, [&] { animator_.Play("dizy"); }}) {
    EXPECT_THROW(misuse(), FatalError);
  }
}

}  // namespace
}  // namespace nivalune
