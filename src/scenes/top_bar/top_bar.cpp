/*
 * Assembles the top bar on a canvas of its own and leaves handles to its parts in one UIManager,
 * which the builder functions share. Each step hangs its objects under the panel or the root and
 * fills in the bar's fields. Some steps read what earlier ones stored, so their order matters: the
 * fly-ins need the bag picture, for example. The finished root is then registered with the game
 * control.
 */
#include "scenes/top_bar/top_bar.h"

#include "core/effects/pulses.h"
#include "core/game_control.h"
#include "core/navigation/back_button_press.h"
#include "core/navigation/change_scene.h"
#include "hub/small_item_controller.h"
#include "hub/ui_manager.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

constexpr float kBarWidth = 720;
// Measured from the panel's top left corner. Both the counters and the targets of the fly-ins use
// these two points, so moving one moves the icon and its target together.
constexpr Vec2 kGoldIcon{46, -47};
constexpr Vec2 kLivesIcon{282, -47};
constexpr Place kBagSlot = TopBarSlot(1);

// The band repeats to either side on screens wider than a phone's.
void AddBand(Object& panel) {
  // The five copies cover 5 * 720 = 3600 pixels, centred on the screen. The guard below has the
  // same factor of 5, so a longer list here needs a wider guard there.
  for (const int copy : {-2, -1, 1, 2, 0}) {
    AddPicture(panel, "Band", {copy * kBarWidth, 0, kBarWidth, 0, Align::kTop, Align::kTop},
               "Ui/topBar");
  }
  // Presses on the band must not reach what scrolls beneath it.
  AddFill(panel, "Guard", {0, 0, 5 * kBarWidth, 104, Align::kTop, Align::kTop}, kClear)
      .blocksPresses = true;
}

// Holds references to parts owned by the scene, so it is filled when created and cannot be
// assigned to afterwards.
struct Counter {
  Text& count;
  Pulser& pulse;
};

// The icon's centre lands exactly on `at`: the pill lies one pixel lower and the icon one pixel
// higher within it, so for gold -47 - 1 + 1 = -47. Items that fly in aim at that same point.
Counter AddCounter(Object& icons, const std::string& name, Vec2 at, float width, Picture icon) {
  auto& pill =
      AddPanel(icons, name, {at.x, at.y - 1, width, 58, Align::kTopLeft, Align::kLeft}, "Ui/pill");
  auto& count = AddLabel(pill, name + "Text", {-18, 2, -56, 0, Align::kRight, Align::kRight}, "0",
                         {.size = 33, .align = Align::kRight});
  auto& picture = AddPicture(pill, name + "Icon", {0, 1, 74, 74, Align::kLeft}, icon);
  return {count, picture.object().Add<PulseImage>(2.4f, 1.25f, 1.f, 1)};
}

void AddCounters(Object& panel, UIManager& bar) {
  Object& icons = AddNode(panel, "Icons");
  const Counter gold = AddCounter(icons, "Gold", kGoldIcon, 192, "Ui/coin");
  const Counter lives = AddCounter(icons, "Lives", kLivesIcon, 120, "Ui/heart");
  bar.goldText = gold.count;
  bar.goldIconPulse = gold.pulse;
  bar.livesText = lives.count;
  bar.livesIconPulse = lives.pulse;
}

// Looks up the link at the moment of the press, not when the bar is built, because the bar
// outlasts scenes. Where there is no current link, the press does nothing.
void OpenOptions() {
  if (OptionsLink::current) OptionsLink::current->OpenOptionsPanel();
}

// Buttons that share a place never show in the same scene.
void AddButtons(Object& panel, UIManager& bar) {
  const auto add = [&](const char* name, int slot, Picture icon, Hue hue, Action onClick) {
    return &AddButton(panel, name, TopBarSlot(slot), {.icon = icon, .hue = hue, .onClick = onClick})
                .object();
  };
  bar.backButton = add("BackButton", 0, "Ui/back", Hue::kBlue, BackButtonPress::BackButtonPressed);
  bar.optionsButton = add("OptionsButton", 0, "Ui/gear", Hue::kBlue, OpenOptions);
  // This button and the next two share slot 2, at x = -57 - 88 * 2 = -233. Slot 1 is skipped here
  // because the bag has it.
  bar.shopButton =
      add("ShopButton", 2, "Ui/shop", Hue::kOrange, ChangeScene::MenuShopButtonPressed);
  bar.replayButton =
      add("ReplayButton", 2, "Ui/play", Hue::kPink, ChangeScene::MenuReplayLevelButtonPressed);
  bar.secretButton =
      add("SecretButton", 2, "Ui/star", Hue::kNavy, ChangeScene::SecretButtonPressed);
}

void AddBagIcon(Object& panel, UIManager& bar) {
  auto& bag = AddPicture(panel, "BagImage", kBagSlot, "Ui/buttonGreen", {.stretch = true});
  AddPicture(bag, "Icon", {0, 3, 60}, "Ui/bag");
  bar.bagImage = bag.object();
  // Two tap areas cover the same picture, one to close the bag and one to open it. Neither is
  // given an action here.
  bar.bagButtonClose = AddTapArea(panel, "BagButtonClose", kBagSlot, nullptr).object();
  bar.bagButtonOpen = AddTapArea(panel, "BagButtonOpen", kBagSlot, nullptr).object();
}

// Small tags that hang from the lace.
void AddTags(Object& panel, UIManager& bar) {
  // The bar keeps just the pill, so code that changes the percentage or shows the full mark has to
  // find them among its children; renaming or reordering those can break it.
  auto& charge =
      AddPanel(panel, "KizunaChargeIcon", {78, -139, 116, 48, Align::kTopLeft}, "Ui/pill");
  AddLabel(charge, "Charge", {12, 2, 72}, "0%", {.size = 26});
  Hidden(AddPicture(charge, "FullMark", {-2, 12, 36, 36, Align::kRight}, "Ui/star"));
  AddPicture(charge, "Bow", {6, 0, 0, 62, Align::kLeft}, "Prop/bow");
  bar.kizunaChargeIcon = charge.object();

  auto& items = AddPanel(panel, "OTDetectorR", {-226, -130, 140, 48, Align::kTopRight}, "Ui/pill");
  AddPicture(items, "Icon", {8, 0, 44, 44, Align::kLeft}, "Ui/gem");
  bar.otGotItemsR = AddLabel(items, "OTGotItemsR", {14, 2, 92}, "", {.size = 26});
  bar.otDetectorR = items.object();
}

void AddFlyIns(Object& topUI, Object& panel, UIManager& bar) {
  auto& flyIns = topUI.Add<SmallItemController>();
  flyIns.topPanel = panel;
  flyIns.goldIconPosition = kGoldIcon;
  flyIns.heartIconPosition = kLivesIcon;
  // The slot counts x from the right edge, while the icon positions above count from the left, so
  // the bar's width is added: 720 - 145 = 575.
  flyIns.bagPosition = {kBarWidth + kBagSlot.x, kBagSlot.y};
  // Filled in by AddBagIcon, which therefore has to run first.
  flyIns.bagIcon = bar.bagImage;
}

}  // namespace

void BuildTopBar(Object& topUI) {
  topUI.Add<Canvas>().order = kTopBarOrder;
  auto& bar = topUI.Add<UIManager>();
  Object& panel =
      AddNode(topUI, "Panel", {0, 0, kBarWidth, kTopBarHeight, Align::kTop, Align::kTop});
  AddBand(panel);
  AddCounters(panel, bar);
  AddButtons(panel, bar);
  AddBagIcon(panel, bar);
  AddTags(panel, bar);
  // Comes after AddBagIcon, since the bag is opened by the buttons made there.
  AddBag(topUI, panel, bar);
  AddRunHud(panel, bar);
  AddFlyIns(topUI, panel, bar);
  // Hangs from the root and not from the panel, 132 + 40 = 172 pixels below the top, so it clears
  // the lace.
  AddSaveTroubleNotice(topUI, kTopBarHeight + 40);
  Gc().topUI = topUI;
}

}  // namespace nivalune
