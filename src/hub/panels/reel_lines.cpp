#include "hub/panels/reel_lines.h"

#include "engine/engine.h"

namespace nivalune {
namespace {

constexpr int kSecondsAScreen = 26;
constexpr float kRecycleInterval = 1.5f;
constexpr float kRecycleAbove = 100;
constexpr int kLoops = 2;
constexpr float kStopBelow = 70;
constexpr float kShakeTime = 3;

}  // namespace

void SetupReelLines::OnStart() {
  const std::vector<Object*>& lines = object().children();
  // The speed follows the screen: a height of 1300 gives 50 a second.
  reelLineScrollSpeed_ = engine().screen.height / kSecondsAScreen;
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->position.y = -kReelHeight * i;
  line7_ = lines[6];
  line8_ = lines[7];
  StartRoutine(RecycleLines());
}

Routine SetupReelLines::RecycleLines() {
  const std::vector<Object*>& lines = object().children();
  for (;;) {
    co_await Seconds(kRecycleInterval);
    // On a tall screen more than one line leaves in that time.
    while (lines.front()->position.y > kRecycleAbove) {
      // The line must be placed before it is reordered, while back() is still the line above its
      // new place.
      lines.front()->position.y = lines.back()->position.y - kReelHeight;
      lines.front()->SetSiblingIndex(static_cast<int>(lines.size()) - 1);
      if (lines.front() == line8_) ++fullLoops_;
    }
  }
}

void SetupReelLines::OnPhysicsStep() {
  if (!reelsSpinning) return;
  for (Object* line : object().children()) line->position.y += reelLineScrollSpeed_ * kPhysicsStep;
  if (fullLoops_ < kLoops || line7_->position.y <= 0 || line7_->position.y >= kStopBelow) return;
  reelsSpinning = false;
  StartRoutine(ShakeLine());
}

Routine SetupReelLines::ShakeLine() {
  for (float time = 0; time < kShakeTime; time += kPhysicsStep) {
    line7_->position.y -= 0.4f * std::sin(10 * time);
    co_await NextPhysicsStep();
  }
  // Wherever in the window it stopped, the line ends exactly at 0.
  line7_->position.y = 0;
}

}  // namespace nivalune
