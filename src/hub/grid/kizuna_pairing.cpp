/*
 * Links two girls with the Kizuna Bow over two taps. AimKizunaBow goes by kizunaFirstGirlID: at 0
 * the tapped girl becomes the first, a different girl is tried as her partner, and the same girl
 * again cancels the choice. The ID is kept in the game control between taps, and ClearKizunaChoice
 * resets it together with the glow.
 */
#include "hub/grid/kizuna_pairing.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/rules/progress.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "hub/bag/item_controller.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/error_panel.h"
#include "hub/grid/girl_manager.h"

namespace nivalune {
namespace {

void Prompt(std::string words) {
  ItemController::instance->SetSelectedHeading(kItemKizunaBow, std::move(words));
}

void ChooseFirst(GirlManager& girl) {
  // The last girl's partner is the heroine herself.
  if (TotalGirlsFound(Gd()) == kAllGirls && NGirlFriends(Gd()) == kAllGirls - 1) {
    PlaySound(Sound::swirlDown);
    return ChangeScene::LoadScene("Zorine");
  }
  PlaySound(Sound::popUp2);
  girl.kizunaGlow->Show();
  Gc().kizunaFirstGirlID = girl.girlID;
  Prompt("Kizuna Bow - Choose 2nd Girl...");
}

void TryLink(int firstGirlID, GirlManager& second) {
  GameData& gd = Gd();
  if (GirlData::GetFriend(second.girlID) == firstGirlID) {
    PlaySound(Sound::kotoHit);
    Prompt("Kizuna Friends - Success!");
    // Both girls are marked, so the link can be read from either one.
    gd.girlFriendStatus[firstGirlID] = gd.girlFriendStatus[second.girlID] = kFriendStatusLinked;
    Gc().HighlightKizunaFriends(0);
    CollectionController::instance->KizunaTipTextCheck();
  } else {
    Prompt("No Kizuna! Try Again...");
    second.errorPanel->DoError({"They're not Kizuna Friends!", 2});
    // Only a miss uses up charge here; a match costs nothing.
    gd.kizunaCharge -= kKizunaCost;
  }
  ClearKizunaChoice();
  // The bow stays in hand while the charge covers another try.
  if (gd.kizunaCharge < kKizunaCost) ItemController::instance->DeselectItem(kItemKizunaBow);
  ItemController::instance->Refresh();
  Gc().Save();
}

}  // namespace

void AimKizunaBow(GirlManager& girl) {
  const int first = Gc().kizunaFirstGirlID;
  if (first == 0) return ChooseFirst(girl);
  if (first != girl.girlID) return TryLink(first, girl);
  PlaySound(Sound::closePanel);
  ClearKizunaChoice();
  Prompt("Kizuna Bow - Choose 1st Girl...");
}

void ClearKizunaChoice() {
  const CollectionController* hub = CollectionController::instance;
  // The glow goes first, since the ID is what finds the girl. With no hub, or an ID of 0, there is
  // no glow to hide and only the IDs are reset.
  if (GirlManager* first = hub ? hub->Girl(Gc().kizunaFirstGirlID) : nullptr) {
    first->kizunaGlow->Hide();
  }
  Gc().kizunaFirstGirlID = Gc().kizunaSecondGirlID = 0;
}

}  // namespace nivalune
