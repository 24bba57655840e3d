#include "adventures/match/taunt_bubble.h"

#include "core/effects/typewriter.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr float kHoldSeconds = 3.7f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void TauntBubble::Say(std::string_view line) {
  fadeTT_.Stop();
  // Shown afresh, so that it pops up for every line.
  object().Hide();
  object().Show();
  enemyTalkText->text = line;
  enemyTalkText->object().Need<TypeWriterText>().Restart();
  fadeTT_ = StartRoutine(FadeTrashTalk());
}

Routine TauntBubble::FadeTrashTalk() {
  float& alpha = object().Need<WidgetGroup>().alpha;
  alpha = 1;
  co_await Seconds(kHoldSeconds);
  while (alpha > 0) {
    alpha = MoveTowards(alpha, 0, engine().clock.delta() / kFadeSeconds);
    co_await NextFrame();
  }
  object().Hide();
}

}  // namespace nivalune
