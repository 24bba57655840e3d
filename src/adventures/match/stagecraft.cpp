/*
 * Gives the battles their shared presses, fades and movements. The fades start and return at once,
 * so a caller that needs the end must wait for that time itself, while Glide and DropSpinning are
 * routines that can be awaited.
 */
#include "adventures/match/stagecraft.h"

#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_events.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

constexpr float kDropSpeed = 7;
constexpr float kDropSpin = -350;

}  // namespace

std::optional<Vec2> PressOnStage() {
  const Input& input = engine().input;
  if (widgetEvents().TookPress()) return std::nullopt;
  if (Gc().IsDesktop()) {
    if (input.Pressed(Key::kMouse0)) return input.mousePosition();
  } else if (const Touch* touch = input.TouchBegan(0)) {
    return touch->position;
  }
  return std::nullopt;
}

bool Covers(Object& widget, Vec2 screenPoint) {
  // The point is taken back into the widget's own space, so its transform on the screen is
  // accounted for.
  return Widget::Of(widget).LocalRect().Contains(ToScreen(widget).Inverse().Point(screenPoint));
}

void FadeBranch(Object& widget, float from, float to, float seconds) {
  // The group's alpha is set at once, so the widget does not stay at its old opacity until the
  // fade first runs.
  WidgetGroup* group = widget.Get<WidgetGroup>();
  (group ? *group : widget.Add<WidgetGroup>()).alpha = from;
  widget.Add<FadeCanvasGroup>(seconds, from, to).DoFade();
}

void FadeOutWords(Text& words, float seconds) {
  if (auto* blink = words.object().Get<BlinkingText>()) blink->SetEnabled(false);
  auto& fade = words.object().Need<FadeText>();
  fade.duration = seconds;
  fade.DoFade();
}

Routine Glide(Object& mover, Vec2 target, float speed, float degreesPerSecond) {
  // Ends on exact equality, so it relies on MoveTowards landing on the target and not passing it.
  // A mover already there finishes without waiting a frame.
  while (mover.position != target) {
    co_await NextFrame();
    const float delta = engine().clock.delta();
    mover.position = MoveTowards(mover.position, target, speed * delta);
    mover.rotation += degreesPerSecond * delta;
  }
}

Routine DropSpinning(Object& loser, float toY) {
  const Vec2 target{loser.position.x, toY};
  // At these speeds a fall of 14 units takes 2 seconds and turns the loser by 700 degrees.
  co_await Glide(loser, target, kDropSpeed, kDropSpin);
  loser.Hide();
}

}  // namespace nivalune
