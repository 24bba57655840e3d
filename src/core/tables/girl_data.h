#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"

namespace nivalune {

// What a spin of a girl's reel costs and yields. Chances are in per mille.
struct ReelOdds {
  int doorChance;
  int girlChance;
  int spinCost;
  int rarityTier;  // Above 0 for a gold-door girl.
};

// Where an accessory sits on a portrait. Angles are in degrees.
struct AccessoryPlace {
  Vec2 position{};
  float tilt = 0;  // About the view axis.
  float turn = 0;  // About the vertical axis.
  float scale = 1;
};

// The fixed table of the 99 girls and the heroine, who answers to both 0 and 100.
struct GirlData {
  static std::string GetGirlName(int girlID);
  // Her Kizuna partner.
  static int GetFriend(int girlID);
  // Her number of conversations; 0 for any id that is not 1 to 99.
  static int GetNChats(int girlID);
  static const ReelOdds& GetGirlData(int girlID);
  // The same figures as a plain table: a row for each slot, and a column for each name that
  // TxtToIndex knows.
  static std::vector<std::array<int, 5>> GetGirlData();
  // The column of "doorChance", "girlChance", "spinCost", "rarityTier" or "pictureID"; otherwise 0.
  static int TxtToIndex(std::string_view txt);
  static bool HasGoldDoor(int girlID) { return GetGirlData(girlID).rarityTier > 0; }
  // The name of her portrait, such as "Girls/007".
  static std::string GirlPicName(int girlID);

  static AccessoryPlace GetCatEarsPlace(int girlID);
  static AccessoryPlace GetChokerPlace(int girlID);
  static AccessoryPlace GetRibbonPlace(int girlID);
};

}  // namespace nivalune
