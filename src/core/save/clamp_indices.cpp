/*
 * Forces the record's index-like values into their ranges in place. SaveFile::Load calls it
 * between decoding a record and handing it out. Numbers move to the nearest limit, while accessory
 * ids outside the range are removed from their list.
 */
#include <algorithm>

#include "core/save/save_format.h"
#include "core/tables/ids.h"

namespace nivalune {
namespace {

constexpr int kLastCountry = 249;

void Clamp(int& value, int low, int high) { value = std::clamp(value, low, high); }

void Clamp(GameData::Ints& values, int low, int high) {
  for (int& value : values) Clamp(value, low, high);
}

}  // namespace

void ClampIndices(GameData& gd) {
  Clamp(gd.reelStatus, kReelStatusReel, kReelStatusGirl);
  Clamp(gd.gameLevelReached, 0, kChapterAccomplishment);
  Clamp(gd.girlEquipment, kRoleJK, kRoleMagicalGirl);
  Clamp(gd.girlKHS, kItemBlackKneeHigh, kItemLaceKneeHigh);
  Clamp(gd.letterFoundBy, 0, kHeroineID);
  Clamp(gd.girlFriendStatus, kFriendStatusNone, kFriendStatusLinked);
  Clamp(gd.specialEventStatus, kSpecialEventNone, kSpecialEventComplete);
  // One past the final night must pass unchanged, as it means that all dreams are seen.
  Clamp(gd.nightNum, kNightFateful, kNightFinal + 1);
  Clamp(gd.hofGirlID, kIchikaID, kHeroineID);
  Clamp(gd.hofCountryIndex, 0, kLastCountry);
  // The story run starts at 1, so a stored 0 becomes 1.
  Clamp(gd.currentLevel, 1, kFinalLevel);
  // Clamping these would hand out accessories that the girl never had.
  for (auto& worn : gd.girlAccessories) {
    std::erase_if(worn, [](int item) { return item < kItemCatEars || item > kItemChoker; });
  }
}

}  // namespace nivalune
