#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class BarController;
class Button;
class ErrorPanel;
class GirlPortrait;
class Image;
class Text;

// A rescued girl of the grid: her looks, her adventures and the items used on her. The last are in
// girl_items.cpp.
class GirlManager : public Behaviour {
 public:
  static constexpr Vec2 kItemStartPosition{-78, 96};
  static constexpr Vec2 kItemEndPosition{80, 22};
  static constexpr Vec2 kChatBubblePosition{76, 98};

  int girlID = 0;
  Ref<Image> card;
  // Blinks while she is the first of a pair for the Kizuna Bow.
  Ref<Object> kizunaGlow;
  Ref<GirlPortrait> portrait;
  Ref<Image> roleItem, chatBubble;
  // Her role shows as the colour behind her number and her name.
  Ref<Image> badge, namePlate;
  Ref<Text> nameText;
  Ref<Button> chatButton, adventureButton;
  Ref<BarController> adventureBar;
  Ref<ErrorPanel> errorPanel;

  // Dresses her from the record.
  void Initialize();
  // Fades her in and types her name.
  void Appear();
  void Tint(Color color);

  // Replays her level, or uses the selected item on her.
  void Tapped();
  void OpenChat();
  void DoAdventure();

  // Her time refills while the hub is open.
  void OnFrame() override;

 private:
  bool CanAdventure() const;
  Color RoleColor() const;
  void Dress();
  void Flash(Color from);
  void PayGold(int amount, bool jackpot);
  void ShowHideChatBubble();
  Routine PopUpChatBubble();
  void StartEquipAnimation();
  Routine FlyRoleItem();

  void UseItem(int itemID);
  void ChangeEquipment(int itemID);
  void ChangeKHS(int itemID);
  void PutOnAccessory(int itemID);
  void DeselectSingleAccessory(int itemID);
  void DeselectAccessories();
  void QuaffPotion();

  RoutineHandle bubbleCo_, equipCo_;
};

}  // namespace nivalune
