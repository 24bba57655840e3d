/*
 * Fills the card from the game level each time it is enabled, then a timed routine fades it and
 * hides its object.
 */
#include "core/navigation/change_chapter.h"

#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr const char* kChapterNames[] = {"Arrival",   "Assembly", "Arise",         "Adventure",
                                         "Adversity", "Awaken",   "Accomplishment"};

}  // namespace

void ChangeChapter::OnEnable() {
  const int chapter = std::min(Gc().GetGameLevel(), kChapterAccomplishment);
  chapterText->text = std::to_string(chapter);
  // Chapters count from 1 and the names from 0, so chapter 3 reads index 2, "Arise"; the cap keeps
  // the index within the seven names.
  chapterName->text = kChapterNames[chapter - 1];
  StartRoutine(ShowCard());
}

Routine ChangeChapter::ShowCard() {
  FadeCanvasGroup& fade = object().Need<FadeCanvasGroup>();
  Gc().doingChapterChange = true;
  fade.DoFade();
  co_await Seconds(3.6);
  fade.ReverseFade();
  co_await Seconds(1.5);
  Gc().doingChapterChange = false;
  co_await Seconds(1.1);
  object().Hide();
}

}  // namespace nivalune
