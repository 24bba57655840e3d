// Level 100: the curse takes Zadov, just after he has learnt the heroine's name.
#include "core/audio/music_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "runner/ichika.h"
#include "runner/story/time_distortion.h"
#include "runner/zorine2.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {

// The fades of the dragon and the music are started without waiting for them, so they run on
// underneath the talk. The lines and the heroine's arrival are waited for one by one.
Routine ZadovFadesAway(RunDragon& zadov) {
  constexpr float kGoodbyeZadovPoint = 38;
  constexpr float kFadingTime = 16;
  constexpr int kOrderBeforeHeroine = 6;
  MusicManager& music = *MusicManager::instance;

  co_await LevelOpenedAndSettled();
  Ichika& ichika = *Ichika::instance;
  Zorine2& zorine = *Zorine2::instance;
  co_await Say(kZadov, "This is it Ichika, the island is just ahead...",
               {.typing = kTypeTime, .delay = 4, .hold = 3.4});

  // A trace of him stays until the very end.
  FadeOut(zadov.object(), kFadingTime + 2);
  // The music is gone after 16 seconds and he after 18, so he outlasts it by two.
  music.FadeOut(music.currentMusic, kFadingTime);
  co_await Say(kIchika, "Zadov?!", {.typing = kShortTypeTime, .hold = 2});
  co_await Say(kZadov, "I never even knew her name...", {});

  co_await TeleportIn(zorine, *zorine.fakeKizunaBow100);
  zorine.RideDragon();
  // Puts Ichika's sprite at order 6 now that there are two riders on the one dragon.
  ichika.sprite->order = kOrderBeforeHeroine;
  ichika.doublesLevel = true;

  co_await Say(kHeroine, "Zadov?! My name is Zorine!",
               {.typing = kTypeTime, .delay = 1.5, .hold = 2.8});
  co_await Say(kZadov, "Zorine... What a beautiful name.", {.hold = 2.8});
  co_await Say(kZadov, "See you girls in another life.", {.typing = kShortTypeTime, .hold = 2});
  co_await Say(kZadov, "Shine bright my friends...", {.typing = kTypeTime, .hold = 2.2});
  HideBubble();

  // The end depends on his place alone; it comes even if a runner is dead. If the talk ends beyond
  // 38, it follows at once.
  co_await zadov.Reaches(kGoodbyeZadovPoint);
  LastStrike();
  music.FadeIn(Track::evilTechnologyGameMenu, 4);
  co_await Pause(0.8);
  // Whatever the fade has left of him vanishes 0.8 seconds after the strike.
  zadov.object().Hide();
}

}  // namespace nivalune
