/*
 * Sets the waterfall's volume each frame from the main camera's distance to the zone's rectangle,
 * starting from silence.
 */
#include "world/waterfall_zone.h"

#include <algorithm>

#include "core/game_control.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"

namespace nivalune {

void WaterfallZone::OnCreate() {
  audioSource_ = object().Need<AudioSource>();
  audioSource_->SetVolume(0);
}

void WaterfallZone::OnStart() {
  if (Gd().soundEffects) audioSource_->SetEnabled(true);
}

void WaterfallZone::OnLateFrame() {
  constexpr float kEarshot = 9;
  constexpr float kLoudest = 0.6f;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec2 away = camera->object().WorldPosition() - object().WorldPosition();
  // Measured from the edge, so 0 anywhere inside. With a width of 4, a view 5 to the side has a
  // gap of 3.
  const Vec2 gap{std::max(0.f, std::fabs(away.x) - size_.x / 2),
                 std::max(0.f, std::fabs(away.y) - size_.y / 2)};
  audioSource_->SetVolume(SmoothStep(kLoudest, 0, gap.Length() / kEarshot));
}

}  // namespace nivalune
