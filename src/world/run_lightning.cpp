/*
 * Strikes each time the object is enabled. Strike sets the picture, the place and the thunder. On
 * the two story levels that is all, while on the others a routine may strike a second time, fades
 * the bolt and hides the parent panel.
 */
#include "world/run_lightning.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "runner/level_names.h"

namespace nivalune {
namespace {

constexpr int kStoryBolt = 4;
constexpr float kCastleEndBoltX = 100;

}  // namespace

void RunLightning::OnCreate() {
  lightningImage_ = object().Need<Image>();
  parentImage_ = object().parent()->Need<Image>();
}

void RunLightning::OnEnable() {
  // An earlier showing may have faded the bolt to nothing, so it is made opaque at once.
  lightningImage_->CrossFadeAlpha(1, 0);
  switch (Gc().selectedGirlID) {
    case kBigForest:
      return Strike(kStoryBolt, object().position.x);
    case kDespair:
      return Strike(kStoryBolt, kCastleEndBoltX);
    default:
      DoLightning();
      StartRoutine(LightningStrike());
  }
}

void RunLightning::Strike(int picture, float x) {
  lightningImage_->sprite = lightningSprites[picture];
  object().position.x = x;
  SoundManager::instance->PlaySound("thunder");
}

void RunLightning::DoLightning() {
  Random& random = engine().decoration;
  const int picture = random.Int(0, 6);
  Strike(picture, static_cast<float>(random.Int(-150, 149)));
}

Routine RunLightning::LightningStrike() {
  co_await Seconds(0.2);
  if (engine().decoration.Int(0, 9) <= 5) DoLightning();
  lightningImage_->CrossFadeAlpha(0, 0.6f);
  // Outlasts the 0.6-second fade, so the panel goes only after the bolt has.
  co_await Seconds(1);
  parentImage_->color = kBlack;
  lightningImage_->color = kWhite;
  object().parent()->Hide();
}

}  // namespace nivalune
