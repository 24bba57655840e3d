#pragma once

#include "core/links.h"

namespace nivalune {

class Button;

// What a level asks of the rewarded adverts.
class AdvertLink {
 public:
  static inline Link<AdvertLink> current;
  // On the game-over panel of the level under way. Its child 1 is its status line.
  static inline Ref<Button> viewAdButton;

  virtual bool AdLoadedAndReady() const = 0;
  virtual void RequestRewardedVideo() = 0;
  virtual void ShowVideoAd() = 0;
  // Starts the attempt and returns.
  virtual void AttemptToReloadAd() = 0;

 protected:
  ~AdvertLink() = default;
};

inline bool IsAdvertReady() {
  return AdvertLink::current && AdvertLink::current->AdLoadedAndReady();
}

}  // namespace nivalune
