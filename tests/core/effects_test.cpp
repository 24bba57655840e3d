/*
 * Checks visual effects by adding them to one labelled object and sampling its colour, text, scale
 * or children as game time passes. Most waits stop either partway through an effect, where its
 * curve shows, or just past its end, where it must rest on its exact final value. Several tests
 * hide and show the object again, because effects differ in whether a new showing restarts them.
 */
#include <algorithm>

#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/effects/fireworks.h"
#include "core/effects/movers.h"
#include "core/effects/pulses.h"
#include "core/effects/story_effects.h"
#include "core/effects/time_text.h"
#include "core/effects/typewriter.h"
#include "engine/ui/text.h"
#include "scenes/particles.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

class Effects : public GameTest {
 protected:
  // Must stay declared before label, whose initialiser adds a component to this object.
  Object& object = LoadTestScene().AddChild("Label");
  Text& label = object.Add<Text>();

  void ShowAgain() {
    object.Hide();
    object.Show();
  }
};

TEST_F(Effects, AFadeWaitsToBeStartedAndFollowsGameTime) {
  FadeText& fade = object.Add<FadeText>(1.f);
  Wait(1);
  EXPECT_EQ(label.color.a, 0);
  // At a quarter of normal speed, one second waited is 0.25 of the one-second fade. The fade eases
  // in and out: 3 * 0.25^2 - 2 * 0.25^3 = 0.156, where a linear one would give 0.25.
  engine().clock.timeScale = 0.25f;
  fade.DoFade();
  Wait(1);
  EXPECT_NEAR(label.color.a, 0.156, 0.01);
  // This reversal starts from full opacity, not from the 0.156 reached so far.
  fade.ReverseFade();
  Wait(0.05);
  EXPECT_GT(label.color.a, 0.99);
  // Set while the fade runs: a duration of zero must end it on its target in the next frame.
  fade.duration = 0;
  Wait(0.02);
  EXPECT_EQ(label.color.a, 0);
}

TEST_F(Effects, ShowingAgainRestartsAnImagesFadeButNotASprites) {
  FadeImage& image = object.Add<FadeImage>(1.f);
  FadeInSprite& sprite = object.Add<FadeInSprite>(1.f);
  Wait(1.1);
  EXPECT_EQ(label.color.a, 1);
  ShowAgain();
  Wait(0.1);
  EXPECT_TRUE(image.fading());
  EXPECT_FALSE(sprite.fading());
}

TEST_F(Effects, ATypewriterKeepsItsTimeAndNeverCutsACharacter) {
  // Four characters in seven bytes. Over 2 seconds each takes 0.5 s and the first appears at once,
  // so two show after 0.6 s. Counting bytes would split the accented letter or the arrow.
  label.text = "é→ab";
  TypeWriterText& typist = object.Add<TypeWriterText>(2.f);
  EXPECT_EQ(label.text, "é");
  Wait(0.6);
  EXPECT_EQ(label.text, "é→");
  label.text = "other";
  // A new showing types the text remembered from before, not the "other" now in the label.
  // Restart() below does take the label's current text.
  ShowAgain();
  Wait(1.6);
  EXPECT_EQ(label.text, "é→ab");

  // 400 characters in 2 seconds leave 5 ms for each, less than a frame at usual rates, so one
  // frame must be able to add several.
  label.text = std::string(400, 'x');
  typist.Restart();
  Wait(2.05);
  EXPECT_EQ(label.text.size(), 400u);
  EXPECT_FALSE(typist.typing());
}

TEST_F(Effects, ATerminalTypesAtItsOwnSpeed) {
  label.text = "0123456789";
  object.Add<TypeWriterTextCPS>(4);
  // At 4 characters a second they appear at 0, 0.25 and 0.5 s, which makes three.
  Wait(0.6);
  EXPECT_EQ(label.text, "012");
}

TEST_F(Effects, APulseEndsAtTheObjectsOwnScaleAndMayOutliveIt) {
  object.scale = {0.9f, 0.9f};
  Pulser& pulser = object.Add<PulseImage>(1.f, 1.5f, 1.f, 1);
  Wait(0.1);
  // The routine runs on the game controller, not on the object, so destroying the object does not
  // end it by itself. It has to notice and stop.
  Gc().StartRoutine(pulser.Pulse());
  Wait(0.45);
  // Above 1.4 means that the peak of 1.5 is absolute; multiplied by the object's 0.9 it would
  // reach only 1.35.
  EXPECT_GT(object.scale.x, 1.4f);
  Wait(0.7);
  EXPECT_EQ(object.scale.x, 0.9f);

  const RoutineHandle pulse = Gc().StartRoutine(pulser.Pulse());
  object.Destroy();
  Wait(0.1);
  EXPECT_FALSE(pulse.running());
}

TEST_F(Effects, ColoursBlinkAndChange) {
  BlinkingSprite& blink = object.Add<BlinkingSprite>(kBlack, kWhite);
  EXPECT_TRUE(Game().RunUntil([&] { return label.color.r > 0.95f; }, 2));
  blink.SetEnabled(false);
  EXPECT_EQ(label.color, kBlack);

  ChangeColor& change = object.Add<ChangeTextColor>(kWhite, kClear, 2.f);
  Wait(0.1);
  // Nothing changes before Activate(), so the 0.1 s above does not count towards the two seconds.
  change.Activate();
  Wait(1);
  EXPECT_NEAR(label.color.r, 0.5, 0.02);
  Wait(1.1);
  EXPECT_EQ(label.color, kClear);
}

TEST_F(Effects, ADateSettlesDigitByDigit) {
  const Text& digits = object.AddChild("Digits").Add<Text>();
  object.Add<TimeText>().targetTime = "2028.11.27";
  Wait(1.7);
  EXPECT_TRUE(digits.text.starts_with("2028."));
  EXPECT_NE(digits.text, "2028.11.27");
  Wait(1.6);
  EXPECT_EQ(digits.text, "2028.11.27");
}

TEST_F(Effects, EachSalvoHasItsOwnRocketsWhichGoOut) {
  Object& fireworks = object.Spawn("Fireworks", [](Object& self) { BuildFireworks(self, 0); });
  // The level is read at each showing, as one object gives both salvos. The second count is 39 and
  // not 13 + 39, so rockets of the earlier salvo must not pile up.
  for (const auto& [level, rockets] : {std::pair{5, 13u}, {kFinalLevel, 39u}}) {
    Gc().selectedGirlID = level;
    fireworks.Show();
    Wait(2);
    EXPECT_EQ(fireworks.children().size(), rockets);
    EXPECT_TRUE(std::ranges::none_of(fireworks.children(), &Object::shown));
    fireworks.Hide();
  }
}

TEST_F(Effects, APuffPlaysEachTimeItIsShown) {
  Object& puff = object.Spawn("Puff", [](Object& self) { BuildPopSmoke(self, 0); });
  for (int showing = 0; showing < 2; ++showing) {
    puff.Show();
    Wait(0.2);
    EXPECT_TRUE(puff.shown());
    Wait(0.5);
    EXPECT_FALSE(puff.shown());
  }
}

TEST_F(Effects, ACrossFadeTurnsBackFromWhereItIs) {
  label.color.a = 0;
  CrossFadeImage& fade = object.Add<CrossFadeImage>(1.f);
  Wait(0.5);
  // Unlike the text fade above, this one reverses from its present opacity and does not jump to
  // full first.
  fade.ReverseFade();
  Wait(0.05);
  EXPECT_NEAR(label.color.a, 0.5, 0.05);
  Wait(1);
  EXPECT_EQ(label.color.a, 0);
}

TEST_F(Effects, APictureScrollsOnceAndRests) {
  for (const auto& [direction, end] :
       {std::pair{90, Vec2{500, 0}}, {270, {-500, 0}}, {180, {0, 500}}}) {
    Object& picture = object.AddChild("Picture");
    picture.Add<ScrollCG>(direction, 400);
    Wait(2);
    EXPECT_EQ(picture.position, end) << direction;
  }
}

TEST_F(Effects, AClockSpinsFadesAndIsWholeAtItsNextShowing) {
  object.Hide();
  // Left disabled, for the clock to start. The label is still whole at 0.9 s and below half at
  // 1.35 s, so this half-second fade begins in between. The second round shows that opacity is
  // restored.
  object.Add<FadeImage>(0.5f, 1.f, 0.f).SetEnabled(false);
  for (const char* part : {"Dial", "Face", "Hands"}) object.AddChild(part).Add<Text>();
  object.Child("Dial").Add<FadeImage>(1.f, 1.f, 0.f);
  object.Child("Dial").Add<ClockFace>();
  for (int showing = 0; showing < 2; ++showing) {
    object.Show();
    Wait(0.9);
    EXPECT_EQ(label.color, kWhite);
    EXPECT_GT(object.Child("Dial").rotation, 250);
    EXPECT_FLOAT_EQ(object.Child("Hands").rotation, -object.Child("Dial").rotation);
    Wait(0.45);
    EXPECT_LT(label.color.a, 0.5);
    Wait(0.4);
    EXPECT_FALSE(object.active());
  }
}

}  // namespace
}  // namespace nivalune
