/*
 * Shows one taunt at a time. Say resets whatever the last line left behind, then starts a routine
 * that waits, fades the bubble with its words and hides the whole object.
 */
#include "adventures/match/taunt_bubble.h"

#include "core/effects/fades.h"
#include "core/effects/typewriter.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr float kHoldSeconds = 3.7f;

}  // namespace

void TauntBubble::Say(std::string_view line) {
  // Must come first, or the earlier line's routine would fade and hide the new one too soon.
  fadeTT_.Stop();
  for (Image* part : bubble) part->object().Need<FadeOutSprite>().Rewind();
  enemyTalkText->object().Need<FadeTextDis>().Rewind();
  // Shown afresh, so that it pops up for every line.
  object().Hide();
  object().Show();
  enemyTalkText->text = line;
  enemyTalkText->object().Need<TypeWriterText>().Restart();
  fadeTT_ = StartRoutine(FadeTrashTalk());
}

Routine TauntBubble::FadeTrashTalk() {
  // The hold counts from Say, so the time spent typing is part of it.
  co_await Seconds(kHoldSeconds);
  for (Image* part : bubble) {
    auto& fade = part->object().Need<FadeOutSprite>();
    fade.SetEnabled(true);
    fade.Reset();
  }
  auto& words = enemyTalkText->object().Need<FadeTextDis>();
  words.SetEnabled(true);
  // The hiding waits for the words' own duration, so they can fade out fully.
  co_await Seconds(words.duration);
  object().Hide();
}

}  // namespace nivalune
