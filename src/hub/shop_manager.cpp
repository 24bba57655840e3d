/*
 * Runs the shop, from a keeper's greeting on entry to the purchase. ConfirmPurchase opens the
 * panel and sets the current item, which the quantity buttons and BuyItem then work on. CanBuy
 * guards each change of quantity and the purchase itself. BuyItem takes the gold, files the goods,
 * queues icons for the top bar and saves.
 */
#include "hub/shop_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/tables/item_data.h"
#include "core/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

// A purchase of 30 still adds 30 to the bag but queues only 10 icons.
constexpr int kMostFlyIns = 10;
constexpr Color kRefusedCaption = Color::Bytes(155, 155, 155);

}  // namespace

void ShopManager::OnStart() {
  Gc().SetupScene("Shop");
  // May set metBilly, so it comes before the titles are chosen by that flag.
  Greet();
  solomonTitle->SetActive(!Gd().metBilly);
  billyTitle->SetActive(Gd().metBilly);
  omegaToolsPC->object().SetActive(!Gc().IsTouch());
  omegaToolsPC->interactable = !Gd().omegaTools;
}

void ShopManager::Greet() {
  GameData& gd = Gd();
  // At most one greeting a visit: Solomon's comes first, and Billy's waits for a later visit after
  // the level 90 cutscene.
  if (gd.metSolomon && (gd.metBilly || !gd.level90CutsceneShown)) return;
  (gd.metSolomon ? billyPanel : solomonPanel)->Show();
  (gd.metSolomon ? gd.metBilly : gd.metSolomon) = true;
  PlaySound(Sound::slowPopup);
  Gc().Save();
}

int ShopManager::HoldingQuantity() const {
  // The counter is owned or not, so its flag counts as 0 or 1.
  return currentItemID_ == kItemCounter ? Gd().omegaTools : Gd().nItems[currentItemID_];
}

bool ShopManager::CanBuy(int quantity) const {
  const int subTotal = ItemData::GetItemCost(currentItemID_) * quantity;
  // The test for more than 0 also refuses a quantity of 0, which is what stops DecreaseQuantity at
  // 1. With 250 gold and a cost of 100, two pass and three do not.
  return subTotal > 0 && subTotal <= Gd().nGold &&
         HoldingQuantity() + quantity <= ItemData::GetItemMaxQuantity(currentItemID_);
}

void ShopManager::ConfirmPurchase(int itemID) {
  currentItemID_ = itemID;
  // The item must be one of kShopItemIDs, since its position there names the picture: kItemCatEars
  // is third and uses "ShopItems/2".
  const auto row = std::ranges::find(kShopItemIDs, itemID) - kShopItemIDs.begin();
  bpItemImage->sprite = FindSprite(fmt::format("ShopItems/{}", row));
  bpItemName->text = ItemData::GetItemName(itemID);
  bpItemDes->text = ItemData::GetItemDes(itemID);
  bpItemPrice->text = FormatN0(ItemData::GetItemCost(itemID));
  bpHeld->text = "You have " + FormatN0(HoldingQuantity());
  SetQuantity(1, true);
  // Set once per opening. Later quantities must pass CanBuy before they are shown, so the button
  // can keep its state.
  buyButton->interactable = CanBuy(1);
  buyButtonText->color = CanBuy(1) ? kWhite : kRefusedCaption;
  buyPanel->Show();
  PlaySound(Sound::openPanel);
}

// The opening price is grouped like the one above it; a changed quantity's price is not.
void ShopManager::SetQuantity(int quantity, bool grouped) {
  currentQuantity_ = quantity;
  bpQuantityText->text = std::to_string(quantity);
  const int subTotal = ItemData::GetItemCost(currentItemID_) * quantity;
  buyButtonText->text =
      fmt::format("Buy For\n{} Gold", grouped ? FormatN0(subTotal) : std::to_string(subTotal));
}

void ShopManager::IncreaseQuantity() {
  if (!CanBuy(currentQuantity_ + 1)) return PlaySound(Sound::error);
  SetQuantity(currentQuantity_ + 1, false);
  PlaySound(Sound::increase);
}

void ShopManager::DecreaseQuantity() {
  if (!CanBuy(currentQuantity_ - 1)) return PlaySound(Sound::error);
  SetQuantity(currentQuantity_ - 1, false);
  PlaySound(Sound::decrease);
}

void ShopManager::BuyItem() {
  if (!CanBuy(currentQuantity_)) return PlaySound(Sound::error);
  GameControl& gc = Gc();
  gc.gd.nGold -= ItemData::GetItemCost(currentItemID_) * currentQuantity_;
  gc.gd.itemsPurchased[currentItemID_] += currentQuantity_;
  if (currentItemID_ == kItemCounter) {
    gc.gd.omegaTools = true;
    omegaToolsPC->interactable = false;
  } else {
    gc.gd.nItems[currentItemID_] += currentQuantity_;
    gc.gd.catEarsPurchased |= currentItemID_ == kItemCatEars;
    // Only queues the icons; AddStuffToBag below sets them flying.
    gc.addToBag.insert(gc.addToBag.end(), std::min(currentQuantity_, kMostFlyIns), currentItemID_);
    TopBar::current->UpdateBagItems();
    FlyIns::current->AddStuffToBag();
  }
  TopBar::current->UpdateGold();
  // Saved once gold and goods have both changed, so the save holds the whole purchase.
  gc.Save();
  buyPanel->Hide();
  PlaySound(Sound::happyConfirm);
}

}  // namespace nivalune
