#pragma once

#include <array>

#include "core/tables/ids.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Button;
class Image;
class Text;

// The manager of the scene "Shop": the greetings, and the panel in which things are bought.
class ShopManager : public Behaviour {
 public:
  static inline Ref<ShopManager> instance;
  // In the order of the rows, and of the pictures in "ShopItems".
  static constexpr std::array kShopItemIDs = {kItemLuckyRibbon, kItemChoker, kItemCatEars,
                                              kItemCounter};

  Ref<Object> buyPanel;
  Ref<Text> bpItemName, bpItemDes, bpItemPrice, bpHeld, bpQuantityText, buyButtonText;
  Ref<Image> bpItemImage;
  Ref<Button> buyButton;
  Ref<Object> solomonPanel, billyPanel;
  // Each keeper with his sign.
  Ref<Object> solomonTitle, billyTitle;
  // The row of the run's item counter, which is not the bag's item of that id.
  Ref<Button> omegaToolsPC;

  void OnCreate() override { instance = this; }
  void OnStart() override;

  void ConfirmPurchase(int itemID);
  void IncreaseQuantity();
  void DecreaseQuantity();
  void BuyItem();

 private:
  void Greet();
  int HoldingQuantity() const;
  bool CanBuy(int quantity) const;
  void SetQuantity(int quantity, bool grouped);

  int currentItemID_ = kItemLuckyRibbon;
  int currentQuantity_ = 1;
};

}  // namespace nivalune
