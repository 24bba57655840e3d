#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class GirlPortrait;
class Image;
class Text;

// What stands above a chat: the girl with her role, socks and Kizuna friend, or Vada in a dream.
class ChatHeader : public Behaviour {
 public:
  Ref<Image> backgroundPanel;
  Ref<Object> profileHeaderPanel;
  Ref<GirlPortrait> girlPic;
  Ref<Image> girlNameHeading;
  Ref<Text> numText, roleText, khsText;
  Ref<Image> roleIcon, KHSPic;
  Ref<Object> friendCanvas;
  Ref<GirlPortrait> friendImage;
  Ref<Text> friendText;
  Ref<Object> vadaPanel;
  // Has a FadeImage, disabled.
  Ref<Image> vadaNameHeading;
  Ref<Object> chatHelpPanel;
  Ref<Image> helpPicture;
  Ref<Text> helpHeading, helpDes;

  void ShowGirl(int girlID);
  void ShowVada(int nightNum);

  void EquipmentButtonPressed();
  void KHSButtonPressed();
  void ChatHelpCloseButtonPressed();
  void GoToFriendChat();

 private:
  void ToggleHelp(int itemID);

  int girlID_ = 0;
  int helpItem_ = -1;
};

}  // namespace nivalune
