#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;
class Text;

// A bar with a red one behind it, which slides after every loss.
class HealthBar : public Behaviour {
 public:
  Ref<Image> current, red;

  // Both at once.
  void Charge(float share);
  void DropTo(float share);

  void OnFrame() override;

 private:
  float redStart_ = 0;
  float slide_ = 1;
};

// The girl's weapon, shown for the length of a swing. Its children are the four roles' weapons.
class BattleWeapon : public Behaviour {
 public:
  // Its animator's clip.
  static constexpr char kSwingClip[] = "swing";

  // Its object has a FadeOutSprite.
  Ref<Image> slashEffect;
  std::vector<Sprite> slashEffectSprites;

  void Swing();
  // Both are called by the swing's animation.
  void ShowSlashEffect();
  void StopWeaponSwinging();
};

// The two letters that slide in, in slow motion, when either side is knocked out.
class Knockout : public Behaviour {
 public:
  // Each has a FadeTextDis, enabled when they leave for the badge.
  Ref<Text> letterK, letterO;
  // The "K.O." between the bars, which has a ChangeTextColor.
  Ref<Text> badge;

  Routine DoKO();

 private:
  Routine FlyToBadge(Text& letter, float x);
};

}  // namespace nivalune
