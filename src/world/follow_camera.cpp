/*
 * Moves the cameras that follow a runner. Each late frame the base class adds her movement since
 * the last frame to the camera, and pans to her other side when she turns; the tower camera adds
 * the height and sizes the backdrop to match. The small classes at the end choose the runner and
 * the levels where the climb waits for a landing. As only movement is added, the last position
 * must be fresh before following begins, which OnStart and PlaceAhead see to. The island camera
 * follows nobody and glides to a fixed target.
 */
#include "world/follow_camera.h"

#include <algorithm>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "runner/ichika.h"
#include "runner/zorine.h"
#include "world/view_metrics.h"

namespace nivalune {
namespace {

constexpr int kLastDarkTower = 82;
constexpr int kLastDayTower = 90;
// Below this height she does not lift a camera that stands at its floor.
constexpr float kLiftHeight = 1;
constexpr float kZoomedInHeight = 35;
constexpr float kZoomedInSize = 0.45f;

}  // namespace

void FollowCamera::OnCreate() {
  camera_ = object().Need<Camera>();
  orthSize_ = ViewSizeFor(Gc().baseRatio);
}

void FollowCamera::OnStart() {
  // Where another of the four has run before, the camera is already raised.
  if (camera_->size != orthSize_) object().position.y += Floor();
  camera_->size = orthSize_;
  lastPlayerPos_ = Followed().Position();
  object().position.x = lastPlayerPos_.x + unitsAhead;
  lastRunningRight_ = true;
}

// The lowest the camera may stand: 0 at kViewSize, and 0.5 for a view size half a unit larger.
float FollowCamera::Floor() const { return orthSize_ - kViewSize; }

// Jumps there without a pan. Her last position is renewed too, or the next frame would add all she
// has moved since on top.
void FollowCamera::PlaceAhead(bool right) {
  lastPlayerPos_ = Followed().Position();
  object().position.x = lastPlayerPos_.x + (right ? unitsAhead : -unitsAhead);
  lastRunningRight_ = right;
  panningCamera_ = false;
}

void FollowCamera::OnLateFrame() {
  const Runner& runner = Followed();
  const Vec2 position = runner.Position();
  const Vec2 move = position - std::exchange(lastPlayerPos_, position);
  FollowAcross(move.x, runner.runningRight);
  camera_->GlideWith(runner.object(), FollowHeight(move.y));
}

void FollowCamera::FollowAcross(float move, bool runningRight) {
  float& x = object().position.x;
  const double now = engine().clock.time();
  if (std::exchange(lastRunningRight_, runningRight) != runningRight) {
    oldxpos_ = x;
    // Counted from her and not from the camera, which a turn in mid-pan would leave off centre.
    newxpos_ = lastPlayerPos_.x - move + (runningRight ? unitsAhead : -unitsAhead);
    startTime_ = now;
    panningCamera_ = true;
  }
  if (!panningCamera_) {
    x += move;
    return;
  }
  // The target runs along with her. In the frame of the turn this adds back the move taken off
  // above: with her at 20 and unitsAhead 3, a turn to the left aims at 17.
  newxpos_ += move;
  const float t = static_cast<float>(now - startTime_) / duration;
  x = SmoothStep(oldxpos_, newxpos_, t);
  // Once the pan is over, x just takes her movement again and so keeps the distance it has
  // reached.
  panningCamera_ = t < 1;
}

void TowerCamera::OnStart() {
  FollowCamera::OnStart();
  const int level = Gc().selectedGirlID;
  // Levels up to 82 get the dark backdrop, 83 to 90 the day one and later ones dusk.
  bgCameraToUse = level <= kLastDarkTower  ? bgCameraDark
                  : level <= kLastDayTower ? bgCamera
                                           : bgCameraDusk;
}

void TowerCamera::OnLateFrame() {
  FollowCamera::OnLateFrame();
  const float y = object().position.y;
  // The backdrop's view shrinks as the camera climbs above its floor, and from height 35 on it
  // stays at 0.45.
  bgCameraToUse->size = y < kZoomedInHeight
                            ? RoundToHundredths(kViewSize - (y - Floor()) / kClimbPerBackdropSize)
                            : kZoomedInSize;
}

bool TowerCamera::AwaitsLanding() {
  if (startTracking || !std::ranges::count(LandingWaitLevels(), Gc().selectedGirlID)) return false;
  // After a marathon has moved her, the first grounded frame is left over from the last level.
  if (Followed().grounded) startTracking = !std::exchange(Gc().resetSkyCamera, false);
  // Still true in the frame that sets startTracking, so the camera begins to rise one frame later.
  return true;
}

// Tells the caller whether the camera is following her height. While it stands at its floor, her
// moves up to height 1 are ignored.
bool TowerCamera::FollowHeight(float rise) {
  float& y = object().position.y;
  const Runner& runner = Followed();
  const bool follows =
      !AwaitsLanding() && !runner.dead && (runner.Position().y > kLiftHeight || y > Floor());
  if (follows) y += rise;
  // A pan puts this limit off until it is over.
  if (!panning()) y = std::max(y, Floor());
  return follows && y != Floor();
}

Runner& RunCamera::Followed() const { return *Zorine::instance; }
Runner& RunCamera2::Followed() const { return *Zorine::instance; }
Runner& RunCameraIchika::Followed() const { return *Ichika::instance; }
Runner& RunCameraIchika2::Followed() const { return *Ichika::instance; }

std::span<const int> RunCamera2::LandingWaitLevels() const {
  static constexpr int kLevels[] = {53, 54, 60, 61, 62, 63, 64, 96};
  return kLevels;
}

std::span<const int> RunCameraIchika2::LandingWaitLevels() const {
  static constexpr int kLevels[] = {68, 86, 87, 88, 95};
  return kLevels;
}

// In the final level this camera is switched on with her already elsewhere, so it is set afresh,
// always looking right and down at its floor.
void RunCameraIchika::OnEnable() {
  if (Gc().selectedGirlID != kFinalLevel) return;
  PlaceAhead(true);
  object().position.y = Floor();
}

void RunCameraIchika2::OnEnable() {
  if (Gc().selectedGirlID == kFinalLevel) PlaceAhead(Followed().runningRight);
}

// Calls OnEnable by hand to place the camera ahead of her again, which has an effect only in the
// final level.
void RunCameraIchika2::UseDuskCamera() {
  bgCameraToUse = bgCameraDusk;
  OnEnable();
}

void RunCameraIsland::OnStart() {
  startPos_ = object().position;
  // The camera keeps its own height and glides only sideways.
  target_ = {island->WorldPosition().x, startPos_.y};
}

void RunCameraIsland::OnFrame() {
  constexpr float kTimeToReachTarget = 6;
  // A steady glide over six seconds: after three it is halfway.
  t_ += engine().clock.delta() / kTimeToReachTarget;
  if (t_ < 1) object().position = Lerp(startPos_, target_, t_);
}

}  // namespace nivalune
