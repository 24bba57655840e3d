/*
 * Runs the life cycle of a rewarded advert, from loading through showing to the reward.
 * RequestRewardedVideo starts a load, and the network's events come back through Hear, which
 * updates the flags and the failure count in GameControl. Reload is the path for a retry: it shows
 * an advert that is ready, or requests one, waits and looks again. The state lives in GameControl,
 * while the button is reached through AdvertLink.
 */
#include "frontend/adverts/ad_manager.h"

#include "core/audio/sound_manager.h"
#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/tables/ids.h"
#include "engine/platform/services.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace nivalune {

namespace {

constexpr int kRewardLives = 2;
constexpr int kFailuresBeforeLongWait = 3;
constexpr int kFailuresBeforeGivingUp = 5;
constexpr double kShortWait = 10;
constexpr double kLongWait = 15;

// An empty status hides the line. The button greys itself while it cannot be pressed.
void SetButton(bool pressable, std::string_view status) {
  Button* button = AdvertLink::viewAdButton;
  if (!button) return;
  button->interactable = pressable;
  // The status line must be the button's second child and have a Text.
  Object& line = *button->object().children()[1];
  line.SetActive(!status.empty());
  if (!status.empty()) line.Need<Text>().text = status;
}

}  // namespace

void AdManager::OnCreate() {
  instance = this;
  AdvertLink::current.Register(*this);
}

void AdManager::OnStart() {
  Gc().adLoaded = false;
  if (Gc().platform != Platform::kAndroid) return;
  GetServices().adverts->Initialise();
  if (Gd().nLives <= 0) RequestRewardedVideo();
}

bool AdManager::AdLoadedAndReady() const { return GetServices().adverts->IsLoaded(); }

void AdManager::RequestRewardedVideo() {
  Gc().adLoaded = false;
  Gc().tryingToLoadAd = Gc().platform == Platform::kAndroid;
  if (!Gc().tryingToLoadAd) return;
  GetServices().adverts->Load(GetServices().settings.adUnitId, [](AdvertEvent event) {
    // The listener captures nothing and looks up the current instance, so an event that arrives
    // when there is none is dropped.
    if (instance) instance->Hear(event);
  });
}

void AdManager::ShowVideoAd() {
  if (AdLoadedAndReady()) GetServices().adverts->Show();
}

void AdManager::Hear(AdvertEvent event) {
  GameControl& gc = Gc();
  switch (event) {
    case AdvertEvent::kLoaded:
    case AdvertEvent::kFailedToLoad:
      gc.adLoaded = event == AdvertEvent::kLoaded;
      // Counts failures in a row. A successful load, a reward or a closed advert starts it again
      // from 0.
      gc.adLoadAttempts = gc.adLoaded ? 0 : gc.adLoadAttempts + 1;
      gc.tryingToLoadAd = false;
      break;
    case AdvertEvent::kOpening:
      break;
    case AdvertEvent::kFailedToShow:
      gc.adLoaded = false;
      SetButton(true, "Failed to load ad. Press to retry.");
      break;
    case AdvertEvent::kRewardEarned:
      GrantReward();
      break;
    case AdvertEvent::kClosed:
      PlaySound(Sound::closePanel);
      gc.adLoadAttempts = 0;
      RequestRewardedVideo();
      SetButton(true, "");
      break;
  }
}

void AdManager::GrantReward() {
  GameControl& gc = Gc();
  gc.adLoadAttempts = 0;
  for (int life = 0; life < kRewardLives; ++life) GiveItem(kItemExtraLife);
  ShowRewards();
  // The lives are saved before the scene changes.
  gc.Save();
  RequestRewardedVideo();
  gc.wentFromAdToRun = true;
  ChangeScene::LoadScene("Run");
}

Routine AdManager::Reload() {
  if (!GetServices().web.Reachable()) {
    SetButton(false, "Internet connection lost. Try again later.");
    co_return;
  }
  if (!AdLoadedAndReady()) {
    // Kept from before the wait, so that the test afterwards concerns the button that was pressed
    // and not a later one.
    const Ref<Button> pressed = viewAdButton;
    SetButton(false, "Trying to reload ad, standby...");
    RequestRewardedVideo();
    // Counts of 0 to 2 wait 10 seconds, and 3 or more wait 15.
    const double wait = Gc().adLoadAttempts < kFailuresBeforeLongWait ? kShortWait : kLongWait;
    co_await Seconds(wait);
    // A player who has moved on must not be interrupted by an advert.
    if (!pressed) co_return;
  }
  if (AdLoadedAndReady()) {
    ShowVideoAd();
  } else if (Gc().adLoadAttempts >= kFailuresBeforeGivingUp) {
    // The button stays pressable, so the player can still try again after five failures.
    SetButton(true, "Failed a lot. Try restarting app.");
  } else {
    SetButton(true, "Failed to load ad. Press to retry.");
  }
}

}  // namespace nivalune
