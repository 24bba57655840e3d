/*
 * Finds the slot under a click or finger and calls Tapped on what it holds. A mouse acts at once
 * on the press, while a finger is remembered in candidates_ when it comes down and judged when it
 * lifts, so that scrolling isn't taken for a tap.
 */
#include "hub/grid/touch_manager.h"

#include <algorithm>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/widget_events.h"
#include "engine/ui/widget_search.h"
#include "hub/grid/door_manager.h"
#include "hub/grid/girl_manager.h"
#include "hub/grid/reel_manager.h"
#include "hub/grid/tip.h"

namespace nivalune {
namespace {

// In screen pixels: a finger that lifts further from where it came down has scrolled.
constexpr float kTapReach = 30;
constexpr size_t kMostFingers = 2;

// Slots are told from other widgets by having a tag. Null stands for no slot, or for a time when
// taps are not taken.
Object* SlotAt(Vec2 screenPoint) {
  if (Gc().touchDelayed || IsHubCovered()) return nullptr;
  Object* hit = HitAt(screenPoint).object;
  return hit && !hit->tag.empty() ? hit : nullptr;
}

void CheckTouch(Object* slot) {
  if (!slot) return;
  if (auto* door = slot->Get<DoorManager>()) return door->Tapped();
  if (auto* reel = slot->Get<ReelManager>()) return reel->Tapped();
  if (auto* girl = slot->Get<GirlManager>()) return girl->Tapped();
}

}  // namespace

void TouchManager::OnFrame() {
  const Input& input = engine().input;
  if (!Gc().IsTouch()) {
    if (input.Pressed(Key::kMouse0)) CheckTouch(SlotAt(input.mousePosition()));
    return;
  }
  const std::vector<Touch>& touches = input.touches();
  for (size_t i = 0; i < touches.size(); ++i) {
    // Further fingers can't start a tap, but their lifting is still followed, so that a finger
    // whose place in the list has changed doesn't leave its candidate behind.
    if (i < kMostFingers || touches[i].phase == TouchPhase::kEnded) Follow(touches[i]);
  }
}

void TouchManager::Follow(const Touch& touch) {
  // A touch that stops a gliding list is no tap, so it never becomes a candidate.
  if (touch.phase == TouchPhase::kBegan && !widgetEvents().StoppedGlide(touch.finger)) {
    candidates_.push_back({touch.finger, touch.position, SlotAt(touch.position)});
  }
  const auto found = std::ranges::find(candidates_, touch.finger, &Candidate::finger);
  if (touch.phase != TouchPhase::kEnded || found == candidates_.end()) return;
  // The candidate is copied and erased before the tap is handed on, because OnDisable may clear
  // the list.
  const Candidate candidate = *found;
  candidates_.erase(found);
  // Lifting 29 pixels away still counts, 30 doesn't, and the same slot must be under the finger.
  if (Distance(touch.position, candidate.originalPosition) < kTapReach &&
      SlotAt(touch.position) == candidate.slot) {
    CheckTouch(candidate.slot);
  }
}

}  // namespace nivalune
