/*
 * Fits the lead runner to her solo levels by extending the base class's hooks at a few story
 * points: the shine, the dragon, the music and the end of a run. Creation, level start, clear and
 * death also call the LeadRunner version.
 */
#include "runner/zorine.h"

#include "core/audio/music_manager.h"
#include "runner/level_names.h"

namespace nivalune {

void Zorine::OnCreate() {
  LeadRunner::OnCreate();
  instance = this;
}

void Zorine::BeginLevel(int number) {
  LeadRunner::BeginLevel(number);
  // That level's script teaches the shine; on her later ones she has it from the start.
  canShine = level > kShineBright;
}

std::span<const Key> Zorine::JumpKeys() const {
  static constexpr Key kKeys[] = {Key::kSpace,      Key::kMouse0, Key::kMouse1,
                                  Key::kRightArrow, Key::kS,      Key::kX,
                                  Key::kXboxA,      Key::kXboxB,  Key::kXboxX};
  return kKeys;
}

void Zorine::RideOnDragon() {
  if (level != kTheChase) SetPose(Pose::kRide);
}

void Zorine::EnteredJumpZone() {
  MusicManager& music = *MusicManager::instance;
  // A later jump zone finds the track already current and returns, so the cross-fade is not
  // started again.
  if (level != kPyramidPanic || music.currentMusic == Track::rockinWithZPM) return;
  music.CrossFadeTo(Track::rockinWithZPM, 0.5f);
}

void Zorine::Cleared() {
  if (level == kLeapOfFaith) GripDragon();
  LeadRunner::Cleared();
}

void Zorine::Died() {
  if (level == kPyramidPanic) modeCo.Stop();
  LeadRunner::Died();
}

}  // namespace nivalune
