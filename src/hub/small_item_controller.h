#pragma once

#include <vector>

#include "core/links.h"
#include "engine/graphics/sprite.h"

namespace nivalune {

// One small icon on its way into the top bar's gold, lives or bag.
class FlyIn : public Behaviour {
 public:
  FlyIn(Vec2 target, float speed, void (*arrive)(FlyIn&))
      : target_(target), speed_(speed), arrive_(arrive) {}

  bool itemMoving = true;

  void OnFrame() override;

 private:
  Vec2 target_;
  float speed_;
  void (*arrive_)(FlyIn&);
};

// Plays the controller's three reward queues as icons that fly into the top bar. The rewards have
// been counted already: nothing here changes the save record.
class SmallItemController : public Behaviour, public FlyIns {
 public:
  static inline Ref<SmallItemController> instance;

  // The icons become children of `topPanel`. Their targets are placed from its top left corner.
  Ref<Object> topPanel;
  Vec2 goldIconPosition, heartIconPosition, bagPosition;
  Ref<Object> bagIcon;
  bool shakeBag = false;

  void OnCreate() override;
  void OnFrame() override;

  void DestroySmallItems() override;
  void AddStuffToBag() override;
  void AddLife() override;
  void AddGold() override;

  Routine DoShakeBag();
  Routine StopShakeBag(float secsToWait);

 private:
  struct Flight;

  void Play(std::vector<int>& queue, const Flight& flight, Vec2 target);

  std::vector<Ref<FlyIn>> icons_;
  Vec2 bagOriginalPos_;
};

}  // namespace nivalune
