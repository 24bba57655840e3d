/*
 * Plays the part of an advert network with a timed placard. Load answers its listener before it
 * returns, Show uses up the loaded advert and opens the placard, and the placard reports the
 * reward and then the closing once its time has run.
 */
#include "frontend/adverts/stand_in_adverts.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace nivalune {

void AdvertPlacard::Open(Adverts::Listener listener) {
  listener_ = std::move(listener);
  watched_ = 0;
  progress->fillAmount = 0;
  object().Show();
  listener_(AdvertEvent::kOpening);
}

void AdvertPlacard::Close() {
  object().Hide();
  listener_(AdvertEvent::kClosed);
}

void AdvertPlacard::OnFrame() {
  watched_ += engine().clock.realDelta();
  progress->fillAmount = Clamp01(watched_ / kSeconds);
  if (watched_ < kSeconds) return;
  listener_(AdvertEvent::kRewardEarned);
  Close();
}

void StandInAdverts::Load(const std::string&, Listener listener) {
  listener_ = listener;
  loaded_ = !failToLoad;
  listener(loaded_ ? AdvertEvent::kLoaded : AdvertEvent::kFailedToLoad);
}

void StandInAdverts::Show() {
  // One load allows one showing, even if that showing fails.
  if (!std::exchange(loaded_, false)) return;
  if (failToShow) return listener_(AdvertEvent::kFailedToShow);
  placard_->Open(listener_);
}

}  // namespace nivalune
