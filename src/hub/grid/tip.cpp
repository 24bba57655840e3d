/*
 * Places a pointer and its bubble over a target in every late frame, and fits its words to the
 * device. Show sets the target and words; OnLateFrame then works out sight, position, bubble shift
 * and bounce afresh from the target. IsHubCovered gathers the GameControl flags of the panels, and
 * the touch code asks it too.
 */
#include "hub/grid/tip.h"

#include <algorithm>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

constexpr float kBounceSpeed = 50;

}  // namespace

// Replaces each "Tap" with that capital, so "Tap Gem" becomes "Click Gem". The new word doesn't
// contain the old one, so searching on from the same place comes to an end.
std::string ForThisDevice(std::string text) {
  if (Gc().IsTouch()) return text;
  constexpr std::string_view kTap = "Tap";
  for (size_t at = 0; (at = text.find(kTap, at)) != std::string::npos;) {
    text.replace(at, kTap.size(), "Click");
  }
  return text;
}

bool IsHubCovered() {
  const GameControl& gc = Gc();
  return gc.moePanelActive || gc.optionsPanelActive || gc.alphabetPanelActive ||
         gc.doingMidtroPanel || gc.doingWaitPanel || gc.doingReel7Panel || gc.doingAdvTimePanel ||
         gc.doingChapterChange;
}

void Tip::Show(Object& newTarget, std::string words) {
  target = newTarget;
  text->text = ForThisDevice(std::move(words));
  object().Show();
}

void Tip::Hide() { object().Hide(); }

bool Tip::active() const { return object().active(); }

void Tip::OnLateFrame() {
  if (!target) return Hide();
  const WidgetState state = Canvas::StateOf(*target);
  const bool inSight = state.clip.Contains(state.toScreen.origin) && !IsHubCovered();
  // Only the alpha changes, so active() stays true for a tip that is merely out of sight.
  object().Need<WidgetGroup>().alpha = inSight ? 1 : 0;

  // Setting the position anew keeps the rise and bounce added below from piling up between frames.
  SetScreenPosition(object(), state.toScreen.origin);
  const float room = (Widget::Of(*object().parent()).LocalRect().Width() -
                      Widget::Of(*bubble).LocalRect().Width()) /
                     2;
  // With a parent 1000 wide and a bubble of 300, room is 350. A pointer at 400 with a lean of 50
  // wants 450, gets 350, and so the bubble stands at -50 from the pointer.
  bubble->position.x = std::clamp(object().position.x + lean, -room, room) - object().position.x;

  // Over a target at the bottom edge the whole tip rises, so that its words stay in sight.
  const float bottom = Widget::Of(*object().parent()).LocalRect().min.y;
  // A tip that bounces downwards needs its full bounce height kept free below it.
  const float lowest =
      Widget::Of(*bubble).LocalRect().Moved(bubble->position + object().position).min.y -
      (bouncesUp ? 0 : bounceHeight);
  object().position.y += std::max(bottom - lowest, 0.0f);
  const float bounce = PingPong(engine().clock.time() * kBounceSpeed, bounceHeight);
  object().position.y += bouncesUp ? bounce : -bounce;
}

}  // namespace nivalune
