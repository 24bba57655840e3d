/*
 * Sets up adverts on their lasting object. The AdManager is added on any platform, but the placard
 * and the provider that shows it are made on Android alone; elsewhere the services' adverts entry
 * is left as it was.
 */
#include "core/game_control.h"
#include "engine/platform/services.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/stand_in_adverts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/staging.h"

namespace nivalune {

namespace {

// Higher than the 200 of the options canvas, so that the placard covers an open options panel.
constexpr int kPlacardOrder = 400;

}  // namespace

void BuildAdverts(Object& adverts) {
  adverts.Add<AdManager>();
  if (Gc().platform != Platform::kAndroid) return;

  auto& canvas = AddCanvas(adverts, "AdvertCanvas", {.order = kPlacardOrder});
  // The backdrop starts hidden, and the AdvertPlacard component sits on it, so the component is
  // hidden along with its picture.
  Object& backdrop = Hidden(AddBackdrop(canvas, "AdvertPlacard", 0.9f)).object();
  auto& placard = backdrop.Add<AdvertPlacard>();
  Image& panel = AddPanel(backdrop, "Panel", {0, 0, 640, 820});
  AddRibbon(panel, "Title", {.anchor = Align::kTop}, "Advertisement", Hue::kGold);
  AddRays(panel, {0, 110, 580}, kSunGold);
  Bobs(AddActor(panel, "Tale/shop", {0, -70}, 0.95f, Align::kCenter), 5, 1.5f);
  AddBody(panel, "Patter", {0, -170, -80, 130},
          "<b>The little shop beyond the wood</b>\nRibbons, chokers and cat ears.\nOpen all hours, "
          "for ever!",
          {.size = 30, .align = Align::kCenter});
  placard.progress = AddBar(panel, "Progress", {0, -280, 520, 40});
  AddBody(panel, "Reward", {0, -340, -80, 0}, "Watch to the end for 2 lives",
          {.size = 26, .align = Align::kCenter});
  AddButton(panel, "CloseAdButton", {-30, -20, 0, 0, Align::kTopRight},
            {.icon = "Ui/close",
             .hue = Hue::kRed,
             .onClick = Bind(placard, &AdvertPlacard::Close),
             .round = true});
  // Comes last because the provider is constructed from the finished placard.
  GetServices().adverts = std::make_unique<StandInAdverts>(placard);
}

}  // namespace nivalune
