// The bag, which hangs from the top bar, and its help.

#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "hub/bag/bag_button_press.h"
#include "hub/bag/item_controller.h"
#include "hub/grid/layout.h"
#include "scenes/kit/kit.h"
#include "scenes/top_bar/top_bar.h"

namespace nivalune {
namespace {

// Indexed by page number, like the headings below, so both lists must keep the same order as the
// item numbers: page 0 holds the first kItemsPerPage items.
constexpr const char* kPageNames[kBagPages] = {"EquipmentContainer", "KneehighContainer",
                                               "AccessoriesContainer", "SpecialItemsContainer"};
constexpr const char* kPageHeadings[kBagPages] = {"Equipment", "Knee High Socks", "Accessories",
                                                  "Special Items"};
// Measured downwards from the top of the panel, as AddBand expects.
constexpr float kBagTop = 104;
// A panel's picture reaches this far below its rim.
constexpr float kShadow = 16;
constexpr float kSlotY = -26;
constexpr float kItemPitch = 138;

ItemController::Slot AddSlot(Object& page, ItemController& bag, ToggleGroup& group, int itemID) {
  // The remainder is taken before the multiplication, so each page starts again at the left:
  // remainder 2 gives -264 + 276 = 12.
  const float x = -264 + itemID % kItemsPerPage * kItemPitch;
  auto& well = AddPicture(page, "Item" + std::to_string(itemID), {x, kSlotY, 128, 132}, "Ui/well",
                          {.stretch = true});
  auto& selected = Hidden(
      AddPicture(well, "SelectedPanel", {0, 0, 136, 142}, "Ui/buttonGold", {.stretch = true}));

  auto& toggle = AddNode(well, "Toggle").Add<Toggle>();
  toggle.mark = selected.object();
  // Each toggle carries its own item number, so one handler serves them all.
  toggle.onChange = Bind(bag, &ItemController::ItemButtonPressed, itemID);
  group.Add(toggle);
  // Picture and total start empty, and the returned slot is how the ItemController reaches them.
  auto& picture = AddPicture(toggle, "Background", {0, 10, 100, 100}, {});

  Object& quantity = AddNode(well, "QuantityCanvas");
  auto& total = AddLabel(quantity, "ItemTotal", {0, 22, -16, 0, Align::kBottom}, "",
                         {.size = 28, .align = Align::kRight});
  // This one item can blink its total. The effect is disabled until something enables it.
  if (itemID == kItemCounter) {
    total.object().Add<BlinkingText>(kWhite, kSunGold, 0.5f).SetEnabled(false);
  }
  // The values are matched by position, so their order has to follow that of the slot's members.
  return {well.object(), toggle, picture, quantity, total};
}

void AddPage(Object& panel, ItemController& bag, int number) {
  Object& container = AddNode(panel, kPageNames[number]);
  const auto heading = [&](const char* name, const char* words, Color color) -> Text& {
    return AddLabel(container, name, {0, 68, -80}, words,
                    {.size = 30, .color = color, .outline = kClear});
  };
  ItemController::Page& page = bag.pages[number];
  page.container = container;
  page.heading = heading("Heading", kPageHeadings[number], kInk).object();
  // Starts hidden and empty, because it lies in the very place of the page's heading.
  page.selectedHeading = Hidden(heading("SelectedHeading", "", RampOf(Hue::kViolet).shade));
  page.toggles = container.Add<ToggleGroup>();
  // A page may have nothing selected. The group holds this page's toggles alone, so a choice here
  // does not by itself clear one on another page.
  page.toggles->allowNone = true;
  // Item numbers run on from page to page, so a slot's place in bag.items is the item number
  // itself and not its place on the page.
  for (int itemID = number * kItemsPerPage; itemID < (number + 1) * kItemsPerPage; ++itemID) {
    bag.items[itemID] = AddSlot(container, bag, *page.toggles, itemID);
  }
  // Stands right after a fourth slot, which lies at 150. A fifth would lie at 288 and run into it.
  page.nextButton = AddButton(container, "NextButton", {277, kSlotY, 100, 112},
                              {.icon = "Ui/arrowRight",
                               .hue = Hue::kBlue,
                               .onClick = Bind(bag, &ItemController::ItemNextButtonPressed)})
                        .object();
  // Pages count from 0 inside and from 1 for the player. The total is spelled out, so it has to
  // change along with kBagPages.
  AddLabel(container, "PageNumber", {277, 62}, std::to_string(number + 1) + "/4",
           {.size = 22, .color = kDusk});
}

// Both edges are distances down from the panel's top. The height includes the shadow, so that the
// rim and not the shadow ends at `bottom`: 104 to 300 gives 300 - 104 + 16 = 212.
Object& AddBand(Object& panel, const char* name, float top, float bottom, Picture picture) {
  return Hidden(AddPanel(panel, name,
                         {0, -top, 720, bottom - top + kShadow, Align::kTop, Align::kTop}, picture))
      .object();
}

}  // namespace

void AddBag(Object& topUI, Object& panel, TopBar& bar) {
  auto& bag = topUI.Add<ItemController>();
  // Goes on the lasting level manager, which therefore has to exist before the bag is built.
  auto& press = Gc().levelManager->Add<BagButtonPress>();
  const Action toggleBag = Bind(press, &BagButtonPress::BagButtonPressed, true);
  const Action toggleHelp = Bind(press, &BagButtonPress::HelpButtonPressed);
  // Both buttons run the same action, so telling opening from closing is left to BagButtonPress.
  bar.bagButtonOpen->Need<Button>().onClick = bar.bagButtonClose->Need<Button>().onClick =
      toggleBag;

  // Begins 4 above the bag's lower rim, so that the bands overlap and leave no gap.
  Object& help = AddBand(panel, "HelpPanel", kBelowBag - 4, kBelowHelp, "Ui/panelDark");
  bag.helpHeading = AddLabel(help, "HelpHeading", {0, -42, -200, 0, Align::kTop}, "",
                             {.size = 30, .color = kSunGold});
  bag.helpDes = AddBody(help, "HelpDes", Inset(40, 72, 36, 28), "",
                        {.size = 26, .color = kWhite, .align = Align::kLeft});
  AddButton(help, "HelpCloseButton", {-52, -46, 56, 56, Align::kTopRight},
            {.icon = "Ui/close", .hue = Hue::kRed, .onClick = toggleHelp, .round = true});
  press.helpPanel = help;

  press.bagPanel = AddBand(panel, "BagPanel", kBagTop, kBelowBag, "Ui/panel");
  // The pages hang in the bag's band, so it has to be made first, and hiding it hides them all.
  for (int page = 0; page < kBagPages; ++page) AddPage(*press.bagPanel, bag, page);

  // Belongs to the top bar and not to the bag's band, so hiding the band does not hide it and it
  // has to be switched separately.
  press.helpButton =
      Hidden(AddButton(
                 topUI, "HelpButton", {-58, 48, 80, 80, Align::kBottomRight},
                 {.icon = "Ui/question", .hue = Hue::kTeal, .onClick = toggleHelp, .round = true}))
          .object();
}

}  // namespace nivalune
