/*
 * Fills the strip above a chat from the save record and the data tables, either for a girl or for
 * Vada's dream. ShowGirl stores the girl's number, which the button handlers and GoToFriendChat
 * read later, so it has to run before them. The two help buttons share one panel, and helpItem_
 * remembers which item it last explained.
 */
#include "chat/chat_header.h"

#include <fmt/core.h>

#include "chat/dreams.h"
#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/item_data.h"
#include "core/tables/role_data.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/girl_profile_pic.h"
#include "hub/rules/item_use.h"

namespace nivalune {
namespace {

constexpr float kShortRoleNameSize = 30;

// The pair must be linked, and the friend found and not captured at the moment. The heroine as a
// friend also counts once the game is cleared, whatever the first test says of her.
bool IsFriendAtHand(const GameData& gd, int girlID) {
  if (gd.girlFriendStatus[GirlIndex(girlID)] != kFriendStatusLinked) return false;
  const int friendID = GirlData::GetFriend(girlID);
  return (IsGirlFound(gd, friendID) && !gd.girlCaptured[GirlIndex(friendID)]) ||
         (friendID == kHeroineID && gd.gameClear);
}

std::string ShortSockName(int itemID) {
  constexpr std::string_view kLong = "Knee High";
  std::string name = ItemData::GetItemName(itemID);
  // "Red Knee High" would become "Red KHS"; a name without these words comes back unchanged.
  if (const size_t at = name.find(kLong); at != name.npos) name.replace(at, kLong.size(), "KHS");
  return name;
}

}  // namespace

void ChatHeader::ShowGirl(int girlID) {
  girlID_ = girlID;
  const int role = Gd().girlEquipment[GirlIndex(girlID)];
  const int socks = Gd().girlKHS[GirlIndex(girlID)];
  profileHeaderPanel->Show();
  backgroundPanel->sprite = FindSprite(fmt::format("Chat/backdrop{}", role));
  girlPic->Dress(girlID);
  girlNameHeading->sprite = FindSprite("Names/" + GirlData::GetGirlName(girlID));
  numText->text = std::to_string(girlID);
  Object& badge = *numText->object().parent();
  badge.SetActive(girlID != kHeroineID);
  badge.Need<Image>().color = kRoleColors[role];

  roleIcon->sprite = FindSprite(ItemPicName(role));
  roleText->text = RoleData::GetRoleName(role);
  if (role == kRoleJK || role == kRoleIdol) roleText->style.size = kShortRoleNameSize;
  KHSPic->sprite = FindSprite(ItemPicName(socks));
  khsText->text = ShortSockName(socks);
  for (Text* text : {friendText, khsText, roleText}) text->color = kRoleColors[role];

  // The friend panel is filled last, so leaving here still keeps the rest of the header complete.
  if (!IsFriendAtHand(Gd(), girlID)) return;
  const int friendID = GirlData::GetFriend(girlID);
  friendImage->Dress(friendID);
  friendText->text = "Friend:\n" + GirlData::GetGirlName(friendID);
  friendCanvas->Show();
}

// His name comes sooner each night as he waxes, and goes sooner as he wanes.
void ChatHeader::ShowVada(int nightNum) {
  vadaPanel->Show();
  backgroundPanel->sprite = FindSprite("Chat/dream");
  vadaNameHeading->object().SetActive(nightNum != kNightFateful);
  // The name is hidden on the fateful night and simply stands there at midnight, so neither night
  // starts the fade.
  if (nightNum == kNightFateful || nightNum == kNightMidnight) return;

  const bool waning = nightNum > kNightMidnight;
  auto& fade = vadaNameHeading->object().Need<FadeImage>();
  // Three nights before midnight gives 3 and one night before gives 1; after midnight the count
  // runs down to the final night in the same way.
  fade.duration = static_cast<float>((waning ? kNightFinal : kNightMidnight) - nightNum);
  fade.SetEnabled(true);
  if (waning) fade.ReverseFade();
}

void ChatHeader::EquipmentButtonPressed() { ToggleHelp(Gd().girlEquipment[GirlIndex(girlID_)]); }

void ChatHeader::KHSButtonPressed() { ToggleHelp(Gd().girlKHS[GirlIndex(girlID_)]); }

void ChatHeader::ToggleHelp(int itemID) {
  // helpItem_ keeps its value after closing, so the panel must also be open for a second press to
  // count as closing. Pressing the other button meanwhile swaps the contents instead.
  if (chatHelpPanel->active() && helpItem_ == itemID) return ChatHelpCloseButtonPressed();
  helpItem_ = itemID;
  helpPicture->sprite = FindSprite(ItemPicName(itemID));
  helpHeading->text = ItemData::GetItemName(itemID);
  helpDes->text = ItemData::GetItemDes(itemID);
  chatHelpPanel->Show();
  PlaySound(Sound::openPanel);
}

void ChatHeader::ChatHelpCloseButtonPressed() {
  PlaySound(Sound::closePanel);
  chatHelpPanel->Hide();
}

void ChatHeader::GoToFriendChat() {
  Gc().selectedGirlID = GirlData::GetFriend(girlID_);
  // The special event was hers, not her friend's.
  Gc().spEventActive = false;
  engine().stage.LoadScene("Chat");
}

}  // namespace nivalune
