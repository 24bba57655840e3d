#pragma once

#include "engine/scene/object.h"

namespace nivalune {

// Gives a coin, gem or life the number by which saves know it.
class CollectableItem : public Behaviour {
 public:
  int ciID = 0;

  // Not later: items that are taken leave their parent, and the rest move up.
  void OnCreate() override { ciID = object().SiblingIndex(); }
};

}  // namespace nivalune
