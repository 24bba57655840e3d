/*
 * Builds the shop: a stall with a keeper and rows of goods, a panel for buying, and a greeting
 * from each keeper. The ShopManager is made first, because the rows and the buying panel bind
 * their buttons to it. A press on a row calls ConfirmPurchase with that row's item, and the
 * buttons of the buying panel then change the quantity or buy. Both keepers and both greetings are
 * built and handed to the manager.
 */
#include "core/game_control.h"
#include "core/tables/item_data.h"
#include "core/text/format.h"
#include "hub/grid/tip.h"
#include "hub/panels/small_panels.h"
#include "hub/panels/story_panels.h"
#include "hub/shop_manager.h"
#include "scenes/hub/dialogue.h"
#include "scenes/hub/hub_scene.h"

namespace nivalune {
namespace {

// The step between copies of a repeated picture. The stall itself fills the screen's width.
constexpr float kStallWidth = 720;
constexpr float kRowPitch = 150;
// The part of the stall's height that is not counted in rows.
constexpr float kFloor = 110;
constexpr Color kCounterFront = Color::Hex(0x6B3A2E);

// In the order of the rows.
constexpr const char* kSlogans[] = {"A little luck for her hair", "Always in style",
                                    "Purr-fect for anyone", "Counts a level's items"};

void AddAcross(Object& canvas, const char* name, float y, Align anchor, Picture picture) {
  // The copies are centred at -1440, -720, 0, 720 and 1440, so the strip goes on at both sides on
  // a wide screen.
  for (const int copy : {-2, -1, 0, 1, 2}) {
    AddPicture(canvas, name, {copy * kStallWidth, y, 0, 0, anchor}, picture);
  }
}

Object& AddKeeper(Object& stall, const std::string& name, float width) {
  // Picture, counter and sign hang on one node, so that switching it swaps the whole keeper.
  Object& keeper = AddNode(stall, name + "Title", {.anchor = Align::kTop});
  // The picture is placed by its lower edge, so a keeper of 320 or 440 stands equally high and
  // only grows upwards and sideways.
  AddPicture(keeper, name, {0, 52, width, 0, Align::kCenter, Align::kBottom}, "Shop/" + name);
  AddAcross(keeper, "Counter", 0, Align::kCenter, "Shop/counter");
  AddRibbon(keeper, "Sign", {0, -6, 540}, name + "'s Shop",
            name == "Billy" ? Hue::kViolet : Hue::kGreen);
  return keeper;
}

// The row number picks the place, the picture and the slogan, while the item's ID gives the name
// and the price. Changing the order of kShopItemIDs therefore means reordering the pictures and
// kSlogans too.
Button& AddRow(Object& stall, ShopManager& shop, int row) {
  const int itemID = ShopManager::kShopItemIDs[row];
  // Row 0 is centred 150 below the stall's top and row 1 300 below it, so panels of 150 meet
  // without a gap. The 75 above row 0 stay free for the counter and the sign.
  auto& panel = AddPanel(stall, "ShopItem" + std::to_string(itemID),
                         {0, -(row + 1) * kRowPitch, 690, kRowPitch, Align::kTop});
  AddPicture(panel, "Picture", {84, 6, 112, 0, Align::kLeft}, "ShopItems/" + std::to_string(row));
  AddLabel(panel, "Name", {154, 26, 0, 0, Align::kLeft, Align::kLeft},
           ItemData::GetItemName(itemID), {.color = kInk, .align = Align::kLeft});
  AddBody(panel, "Slogan", {154, -16, 310, 0, Align::kLeft, Align::kLeft}, kSlogans[row],
          {.size = 24, .align = Align::kLeft});

  const Action confirm = Bind(shop, &ShopManager::ConfirmPurchase, itemID);
  auto& price = AddButton(
      panel, "Price", {-128, 2, 206, 84, Align::kRight},
      {.text = FormatN0(ItemData::GetItemCost(itemID)), .icon = "Ui/coin", .hue = Hue::kOrange});
  // Only a look: the whole row is the button.
  price.SetEnabled(false);
  // The button is returned so that the caller can keep hold of a particular row.
  auto& button = panel.object().Add<Button>();
  button.onClick = confirm;
  return button;
}

// One panel serves all the items. Its name, picture, description, price and quantity start empty,
// and the manager holds them to fill in for the item that was pressed.
void AddBuyPanel(Object& canvas, ShopManager& shop) {
  auto& backdrop = Hidden(AddBackdrop(canvas, "BuyPanel"));
  shop.buyPanel = backdrop.object();
  auto& panel = AddPanel(backdrop, "Panel", {0, -30, 640, 820});
  shop.bpItemName = AddRibbon(panel, "Name", {.anchor = Align::kTop}, "").text;
  AddPicture(panel, "Rays", {0, 230, 320}, "Ui/rays", {.color = kSunGold});
  shop.bpItemImage = AddPicture(panel, "Item", {0, 230, 224, 224}, {});
  shop.bpItemDes =
      AddBody(panel, "Description", {0, 50, -110, 130}, "", {.size = 30, .align = Align::kCenter});

  AddPicture(panel, "Coin", {-216, -56, 56}, "Ui/coin");
  shop.bpItemPrice = AddLabel(panel, "PriceText", {-180, -56, 0, 0, Align::kCenter, Align::kLeft},
                              "", {.size = 38, .color = kSunGold, .align = Align::kLeft});
  shop.bpHeld = AddLabel(panel, "Held", {244, -56, 0, 0, Align::kCenter, Align::kRight}, "",
                         {.size = 28, .color = kInk, .align = Align::kRight});

  shop.bpQuantityText = AddLabel(AddPanel(panel, "Quantity", {0, -160, 170, 84}, "Ui/well"), "Text",
                                 {}, "", {.size = 46, .color = kInk});
  AddButton(panel, "MinusButton", {-146, -160},
            {.icon = "Ui/minus",
             .hue = Hue::kBlue,
             .onClick = Bind(shop, &ShopManager::DecreaseQuantity)});
  AddButton(panel, "PlusButton", {146, -160},
            {.icon = "Ui/plus",
             .hue = Hue::kBlue,
             .onClick = Bind(shop, &ShopManager::IncreaseQuantity)});
  // The button gets no words here; its label goes to the manager along with it.
  const LabelledButton buy =
      AddLabelledButton(panel, "BuyButton", {0, -296, 380, 124},
                        {.onClick = Bind(shop, &ShopManager::BuyItem), .textSize = 34});
  shop.buyButton = buy.button;
  shop.buyButtonText = buy.label;
  shop.buyButtonText->style.lineSpacing = 0.9f;

  // It hangs on the backdrop, so its place counts from there. The panel's top right corner is at
  // (320, -30 + 410 = 380), and (300, 366) lies just inside it.
  auto& close = AddButton(backdrop, "CloseButton", {300, 366},
                          {.icon = "Ui/close", .hue = Hue::kRed, .round = true});
  close.onClick = Bind(close.object().Add<ClosePanel>(), &ClosePanel::ClosePanelPress);
}

// Greeting must derive from StoryPanel, because the continue button binds to the panel's
// ReturnToGame. The keeper's name also picks the picture: "Billy" gives "BillyPanel" and
// "Shop/Billy".
template <class Greeting>
Object& AddGreeting(Object& canvas, const std::string& keeper, const char* words,
                    const char* reply) {
  Object& panel = AddFadingPanel(canvas, keeper + "Panel");
  AddBackdrop(panel, "Backdrop", 0.96f);
  AddPicture(panel, "Glow", {0, 250, 700}, "Ui/glow", {.color = kWhite.WithAlpha(0.5f)});
  AddPicture(panel, keeper, {0, 250}, "Shop/" + keeper);
  auto& box = AddPanel(panel, "Box", {0, -190, 670, 440});
  AddRibbon(box, "Name", {0, 0, 380, 0, Align::kTop}, keeper, Hue::kViolet);
  AddBody(box, "Text", Inset(42, 56, 38, 36), ForThisDevice(words),
          {.size = 30, .align = Align::kLeft});
  AddContinueButton(panel.Add<Greeting>(), {0, -476, 340, 0}, reply);
  return panel;
}

}  // namespace

void BuildShopScene(Object& scene) {
  auto& shop = scene.AddChild("ShopManager").Add<ShopManager>();
  Object& canvas = AddCanvas(scene, "ShopCanvas").object();
  AddBackground(canvas, "Background", "Shop/backdrop");
  AddAcross(canvas, "Awning", -142, Align::kTop, "Shop/awning");
  // Touch devices are not sold the last row, which leaves more room for the keeper.
  const bool roomy = Gc().IsTouch();
  // The bool counts as 1. With four items the stall is 4 * 150 + 110 = 710 high, and 560 on a
  // touch device.
  const float height = (ShopManager::kShopItemIDs.size() - roomy) * kRowPitch + kFloor;
  Object& stall =
      AddFill(canvas, "Stall", {0, 0, kFull, height, Align::kBottom, Align::kBottom}, kCounterFront)
          .object();
  // The two keepers stand in the same place, so only one of them should be visible at a time.
  shop.solomonTitle = AddKeeper(stall, "Solomon", roomy ? 440 : 320);
  shop.billyTitle = AddKeeper(stall, "Billy", roomy ? 440 : 320);
  for (int row = 0; row < std::ssize(ShopManager::kShopItemIDs); ++row) {
    Button& button = AddRow(stall, shop, row);
    // The loop builds every row, on touch devices too. The row of kItemCounter is kept apart so
    // that the manager can treat it differently from the rest.
    if (ShopManager::kShopItemIDs[row] == kItemCounter) shop.omegaToolsPC = button;
  }

  // The buying panel and the greetings are added after the stall, so that they lie over it.
  AddBuyPanel(canvas, shop);
  shop.solomonPanel = AddGreeting<SolomonPanel>(
      canvas, "Solomon",
      "A customer! Welcome, welcome! I'm Solomon, a perfectly ordinary shopkeeper with a perfectly "
      "real moustache.\n\nTap anything you fancy, and do take your time. I have an <i>infinite</i> "
      "supply of it. Ho ho!",
      "Nice to meet you");
  shop.billyPanel = AddGreeting<BillyPanel>(
      canvas, "Billy",
      "Looking for Solomon? He left in a hurry, cackling. Forgot his moustache, too.\n\nSo the "
      "shop's mine now. Forget the rest, Billy's the best! Same goods, same prices, and I've only "
      "nibbled a few of the ribbons.",
      "Hello, Billy");
}

}  // namespace nivalune
