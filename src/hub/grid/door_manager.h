#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;

// A door of the grid. Locked, it leads into its level; unlocked, it opens into its girl.
class DoorManager : public Behaviour {
 public:
  int girlID = 0;
  Ref<Image> alcove, door, lock, badge;
  // One plate or the other lies at the door's foot.
  Ref<Object> openPlate;

  // Dresses it from the record.
  void Initialize();
  void Tapped();
  void ChangeDoorToGirl();

 private:
  void DressLock(bool unlocked, bool gold);
};

}  // namespace nivalune
