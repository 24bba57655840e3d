/*
 * Dresses a portrait from the record: picture, background tile, worn accessories and, where there
 * is a name text, the name in the role's colour. GirlProfilePic only chooses whose portrait it is
 * and leaves the rest to Dress, which can be called again for another girl because it sets each
 * part anew.
 */
#include "hub/girl_profile_pic.h"

#include "core/accessories.h"
#include "core/game_control.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

// Seven, so that neighbours in a grid of three columns never match.
constexpr const char* kTiles[] = {"Hub/tileViolet", "Hub/tileTeal",  "Hub/tileBlue", "Hub/tilePink",
                                  "Hub/tileOrange", "Hub/tileGreen", "Hub/tileGold"};

}  // namespace

void GirlPortrait::Dress(int girlID) {
  // The record's arrays and the tiles go by this index, while the name, picture and accessory
  // lookups take the id itself.
  const int girl = GirlIndex(girlID);
  profilePic->sprite = FindSprite(GirlData::GirlPicName(girlID));
  // Index 9 gives 9 % 7 = 2, the blue tile.
  if (tile) tile->sprite = FindSprite(kTiles[girl % std::size(kTiles)]);

  AdjustCatEars(girlID, *catEars);
  AdjustRibbon(girlID, *ribbon);
  AdjustChoker(girlID, *choker);
  const auto wears = [girl](int itemID) {
    // The heroine's portrait never shows accessories, whatever the record lists for her.
    return girl != GirlIndex(kHeroineID) && Contains(Gd().girlAccessories[girl], itemID);
  };
  catEars->SetActive(wears(kItemCatEars));
  ribbon->SetActive(wears(kItemLuckyRibbon));
  choker->SetActive(wears(kItemChoker));

  if (!nameText) return;
  nameText->text = GirlData::GetGirlName(girlID);
  nameText->color = kRoleColors[Gd().girlEquipment[girl]];
  nameText->object().Show();
}

void GirlProfilePic::OnStart() {
  const int selected = Gc().selectedGirlID;
  Dress(selected == 0 || Gc().battlingDarkness ? kIchikaID : selected);
}

}  // namespace nivalune
