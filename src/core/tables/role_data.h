#pragma once

#include <string>
#include <vector>

namespace nivalune {

// What an adventure pays a girl of one role.
struct RoleEarnings {
  int baseGold;
  int bonusChance;  // In percent.
};

// The four roles, by the ids of ids.h.
struct RoleData {
  static constexpr int kCount = 4;

  static std::string GetRoleName(int roleID);
  static RoleEarnings GetRoleData(int roleID);
  // The bonuses that may be drawn, smallest first; the last is the jackpot.
  static std::vector<int> GetRoleGoldAmounts(int roleID);
};

}  // namespace nivalune
