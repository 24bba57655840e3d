/*
 * Plays the longer shows as routines that pause at each co_await, mostly against a Timeline whose
 * zero is the start of the show. The jikai and zenkaiten shows run with the chest still shut and
 * end in FinishShow, which opens it and hands over to the usual lines. Lomvarin and the orbit run
 * while the lid flies and bring up the closing line themselves. YOLO begins before the tap, leaves
 * its final face in `smiling_` for the settling, and then moves that face aside.
 */
#include <fmt/format.h>

#include "adventures/chest/adventure_event_manager.h"
#include "adventures/chest/chest_motion.h"
#include "core/audio/sound_manager.h"
#include "core/effects/ballistic.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/colors.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "hub/girl_profile_pic.h"
#include "hub/motion.h"
#include "hub/rules/item_use.h"

namespace nivalune {
namespace {

constexpr float kChargeStart = -170;
constexpr float kChargeStep = 54;

constexpr float kFaceScale = 1.4f;
constexpr float kFaceAsideScale = 0.7f;
constexpr Vec2 kFaceAside{0, 522};

constexpr int kErikaID = 11;
constexpr int kYuriaID = 44;
constexpr int kRinaID = 55;
constexpr int kScreensPerGroup = 4;

// Waits by the clock, so that a long show does not run late by a frame at each step.
class Timeline {
 public:
  Wait At(double seconds) const { return Seconds(start_ + seconds - engine().clock.time()); }

 private:
  // Taken when the object is made, so a show creates it before its first wait.
  double start_ = engine().clock.time();
};

// Whoever the player has yet to get to know is a silhouette.
std::array<std::string, 5> PreviewCast(const GameData& gd) {
  const auto picture = [](std::string name, bool known) {
    // The result must match the name of a child of `jikaiCG`, where the show looks it up.
    return name + (known ? "CG" : "CGShil");
  };
  return {"InfinityCG", picture("Solomon", gd.eventsDone[kStoryRunDone]),
          picture("Erika", gd.specialEventStatus[kErikaID] == kSpecialEventComplete),
          picture("Yuria", gd.girlChatsRead[kYuriaID] >= 2),
          picture("Rina", gd.girlChatsRead[kRinaID] >= 3)};
}

void FadeAway(Object& object) { object.Need<FadeCanvasGroup>().DoFade(); }

}  // namespace

Routine AdventureEventManager::Lomvarin() {
  // The empty last entry is the step on which she falls: she hops once more and the other sound
  // plays, but no text is added.
  static constexpr const char* kWarCry[] = {"[L]om", "var", "in", "!", ""};
  const Timeline time;
  Object& girl = girls[0]->object();
  girls[0]->Dress(girlID_);
  girl.Need<Tossed>().Toss({kChargeStart, kRestHeight}, 4.2f);
  co_await Land();
  foe->Show();

  for (int step = 0; step < std::ssize(kWarCry); ++step) {
    // The steps come at 3, 3.6, 4.2, 4.8 and 5.4 seconds.
    co_await time.At(3 + 0.6 * step);
    girl.Need<Tossed>().Hop(kChargeStep);
    PlaySound(step + 1 < std::ssize(kWarCry) ? Sound::jump1 : Sound::cuteDeath);
    // Builds on an empty line, as this event leaves its first line blank.
    eventText->text += WithKeyLetter(kWarCry[step]);
    ShowLine(*eventText);
  }
  FadeAway(girl);
  LetItRain();
  co_await time.At(8);
  ShowLine(*eventText2);

  // She is still found only if a life was spent in her place. This event lists no items, so the
  // first picture is free to show that life.
  if (IsGirlFound(Gd(), girlID_)) {
    foe->Hide();
    Object& heart = *items[0]->object().parent();
    items[0]->sprite = FindSprite(ItemPicName(kItemExtraLife));
    heart.Need<Tossed>().Drop({0, kRestHeight});
    co_await Seconds(2);
    FadeAway(heart);
    // Five hops of 54 took her from -170 to 100, so this one is -100 and ends in the middle. She
    // makes it while faded out and reappears there.
    girl.Need<Tossed>().Hop(-kChargeStart - kChargeStep * std::size(kWarCry));
    co_await Seconds(1);
    girl.Need<FadeCanvasGroup>().ReverseFade();
  }
  co_await Seconds(1.5);
  ShowLine(*eventText3);
  co_await Seconds(2);
  ShowClosingLine();
}

void AdventureEventManager::ScatterPetals() {
  Random& random = engine().decoration;
  for (size_t i = 0; i < find_.girls.size(); ++i) {
    Object& petal = petals->Spawn("Petal", sakuraPrefab);
    petal.rotation = random.Float(-8.5f, 8.5f);
    auto& flight = petal.Need<Ballistic>();
    flight.PushUpwards(random.Int(25, 54));
    flight.velocity.x += random.Float(-3, 3);
    flight.spin = random.Float(-900, 900);
  }
}

Routine AdventureEventManager::BeginOrbit() {
  const Timeline time;
  ScatterPetals();
  ShowLine(*eventText);
  ShowLine(*eventText2);
  for (size_t i = 0; i < find_.girls.size(); ++i) {
    if (i > 0) co_await time.At(0.5 * i);
    eventText->text = fmt::format("{} of", i + 1);
    // Eight are used in turn, one every half second. The ninth girl takes the first at 4 seconds,
    // just when its circle has faded out; fewer orbiters or a shorter step would cut one off.
    Object& orbiter = *orbiters[i % orbiters.size()];
    orbiter.GetInChildren<GirlPortrait>()->Dress(find_.girls[i]);
    orbiter.Need<Orbiter>().Reset();
  }
  TossGold();
  co_await Land();
  co_await Seconds(2);
  ShowClosingLine();
}

Routine AdventureEventManager::Yolo() {
  finder->object().parent()->Hide();
  smileyFaceCanvas->scale = {kFaceScale, kFaceScale};
  smileyFaceCanvas->Show();
  WriteLines();
  ShowLine(*eventText);
  // The flag is tested before the face turns, so the face seen at the tap is the one that counts
  // and the one that stays.
  while (!chestOpened_) {
    smiling_ = !smiling_;
    smileText->text = smiling_ ? ":)" : ":(";
    smileText->color = smiling_ ? kMsGold : kLoseGoldColor;
    co_await Seconds(0.2);
  }
  // Out of the gold's way.
  const Vec2 from = smileyFaceCanvas->position;
  co_await Animate(0.3f, [&](float t) {
    smileyFaceCanvas->position = Lerp(from, kFaceAside, t);
    smileyFaceCanvas->scale = Vec2{1, 1} * Lerp(kFaceScale, kFaceAsideScale, t);
  });
}

Routine AdventureEventManager::JikaiYokoku() {
  const Timeline time;
  const auto cast = PreviewCast(Gd());
  const std::vector<Object*>& screens = jikaiScreens->children();
  jikai->Show();
  co_await time.At(2);
  yokokuTitle->Hide();
  timeBG->Show();
  co_await time.At(3);
  titleBG->Hide();

  // Three seconds each: a character, then four screens that pile up.
  int next = 0;
  double start = 3;
  for (const std::string& name : cast) {
    Object& character = jikaiCG->Child(name);
    character.Show();
    co_await time.At(start + 1);
    FadeAway(character);
    for (int i = 0; i < kScreensPerGroup; ++i) {
      // In the first group the character starts to fade at 4 seconds, the screens come at 4.2,
      // 4.6, 5 and 5.4, all go at 5.8, and the next character appears at 6.
      co_await time.At(start + 1.2 + 0.4 * i);
      character.Hide();
      screens[next++]->Show();
    }
    co_await time.At(start + 2.8);
    for (Object* screen : screens) screen->Hide();
    co_await time.At(start += 3);
  }
  for (int i = 1; i <= kScreensPerGroup; ++i) {
    screens[next++]->Show();
    co_await time.At(start + 0.8 * i);
  }
  // Leaves only the last screen standing, so that it alone fades.
  for (Object* screen : screens) screen->SetActive(screen == screens.back());
  FadeAway(*screens.back());

  co_await time.At(21.6);
  FadeAway(*timeBG);
  titleBG->Show();
  co_await time.At(23.4);
  jikaiTitle->Show();
  co_await time.At(26.4);
  jikai->Hide();
  co_await time.At(26.9);
  FinishShow();
}

Routine AdventureEventManager::ZenKaiTen() {
  // A terminal types itself out; an alert pops up over the terminal before it.
  struct Cue {
    double at;
    // 0 marks an alert, which beeps and does not wait for any typing.
    double typesUntil = 0;
  };
  static constexpr Cue kErrors[] = {{0.3, 12.3}, {14.3}, {20.3, 32.3}, {35.3, 45.3}, {47.3}};
  const Timeline time;
  SoundManager& sounds = *SoundManager::instance;
  tvPanel->Show();
  for (size_t i = 0; i < systemErrors.size(); ++i) {
    co_await time.At(kErrors[i].at);
    reelConPanel->Show();
    systemErrors[i]->Show();
    if (kErrors[i].typesUntil == 0) {
      PlaySound(Sound::beep);
      continue;
    }
    // A new terminal clears what stands before it: the one at 20.3 seconds hides the first
    // terminal and its alert. An alert skips this and stays on top.
    for (size_t earlier = 0; earlier < i; ++earlier) systemErrors[earlier]->Hide();
    sounds.StartTyping();
    co_await time.At(kErrors[i].typesUntil);
    sounds.StopTyping();
  }
  co_await time.At(52.2);
  screenOff->Show();
  co_await time.At(53.3);
  tvPanel->Hide();
  FinishShow();
}

void AdventureEventManager::FinishShow() {
  BurstOpen();
  // The toss comes right before the routine, because Land counts the flight from its own start.
  TossGold();
  StartRoutine(ShowAdventureEventUI());
}

}  // namespace nivalune
