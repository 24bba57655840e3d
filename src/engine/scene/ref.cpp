/*
 * Keeps a small counted record that tells Refs whether their target is still alive.
 */
#include "engine/scene/ref.h"

#include <cstdlib>

#include "engine/platform/failure.h"

namespace nivalune {

Tracked::~Tracked() {
  if (!life_) return;
  life_->alive = false;
  Release(life_);
}

Tracked::Life* Tracked::Hold() const {
  // Made for the first Ref; the target itself holds the initial count.
  if (!life_) life_ = new Life;
  ++life_->holders;
  return life_;
}

void Tracked::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

void Tracked::FailAbsent() {
  Warn("used a reference to something that is not there");
  std::abort();
}

}  // namespace nivalune
