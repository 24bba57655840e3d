/*
 * Plays a timed picture over a drifting background for the girl in GameControl's selectedGirlID,
 * which must be set before the panel is shown. OnEnable picks the pictures and starts the routine,
 * which fades the group in and out and then hides the panel.
 */
#include "hub/panels/moe_cutin.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/graphics/painter.h"
#include "engine/ui/image.h"
#include "hub/motion.h"

namespace nivalune {
namespace {

constexpr float kDriftSpeed = 5 * kPixelsPerUnit;
constexpr float kFadeInTime = 0.8f;
constexpr float kHoldTime = 3.4f;
constexpr float kFadeOutTime = 3.2f;

struct CutIn {
  int girlID;
  const char* background;
  const char* picture;
};
constexpr CutIn kCutIns[] = {
    {4, "CutIn/backNight", "CutIn/Infinity"}, {kAiriID, "CutIn/backBlue", "CutIn/Airi"},
    {11, "CutIn/backPink", "CutIn/Erika"},    {44, "CutIn/backPink", "CutIn/Yuria"},
    {55, "CutIn/backGreen", "CutIn/Rina"},    {kHeroineID, "CutIn/backGold", "CutIn/Zorine"}};

}  // namespace

void DriftingPattern::OnFrame() { offset -= kDriftSpeed * engine().clock.delta(); }

void DriftingPattern::Draw(Painter& painter, const Rect& rect, const WidgetState& state) {
  if (!sprite) return;
  painter.DrawTiled(sprite, rect, Rect::Around({offset, 0}, sprite.PixelSize()), {state.tint});
}

void MoeCutin::OnEnable() {
  // The hub counts as covered from here on, even during the delay before the picture appears. The
  // flag is cleared in OnDisable, so hiding the panel early releases it too.
  Gc().moePanelActive = true;
  const auto cutIn = std::ranges::find(kCutIns, Gc().selectedGirlID, &CutIn::girlID);
  // A girl without an entry gets empty sprites, and the routine still runs its full course.
  const bool known = cutIn != std::end(kCutIns);
  movingBg->sprite = known ? FindSprite(cutIn->background) : Sprite();
  movingBg->offset = 0;
  cgImage->sprite = known ? FindSprite(cutIn->picture) : Sprite();
  StartRoutine(ShowMoeCutin());
}

void MoeCutin::OnDisable() { Gc().moePanelActive = false; }

// After the delay this takes 0.8 + 3.4 + 3.2 = 7.4 seconds. The alpha starts at 0 so that nothing
// shows during the delay.
Routine MoeCutin::ShowMoeCutin() {
  WidgetGroup& group = object().Need<WidgetGroup>();
  group.alpha = 0;
  co_await Seconds(Gc().moeDelaySecs);
  co_await Animate(kFadeInTime, [&](float t) { group.alpha = SmoothStep(0, 1, t); });
  PlaySound(Sound::gentleSuccess);
  co_await Seconds(kHoldTime);
  co_await Animate(kFadeOutTime, [&](float t) { group.alpha = SmoothStep(1, 0, t); });
  object().Hide();
}

}  // namespace nivalune
