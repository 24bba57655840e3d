#pragma once

#include "core/adverts/advert_link.h"
#include "engine/platform/plug_ins.h"

namespace nivalune {

// Keeps one rewarded advert loaded on Android, shows it on request and grants its reward.
class AdManager : public Behaviour, public AdvertLink {
 public:
  static inline Ref<AdManager> instance;

  bool AdLoadedAndReady() const override;
  void RequestRewardedVideo() override;
  void ShowVideoAd() override;
  void AttemptToReloadAd() override { StartRoutine(Reload()); }

  void OnCreate() override;
  void OnStart() override;

 private:
  void Hear(AdvertEvent event);
  void GrantReward();
  Routine Reload();
};

}  // namespace nivalune
