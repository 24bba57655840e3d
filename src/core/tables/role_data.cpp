/*
 * Looks up a role's name, pay and possible bonuses in a constant table indexed by role id, which
 * must be 0 to 3.
 */
#include "core/tables/role_data.h"

namespace nivalune {
namespace {

struct Role {
  const char* name;
  RoleEarnings earnings;
  int bonusStep;
  int jackpot;
};

constexpr Role kRoles[RoleData::kCount] = {
    {"JK", {50, 10}, 50, 200},
    {"Warrior Princess", {30, 50}, 50, 300},
    {"Idol", {20, 25}, 50, 900},
    {"Magical Girl", {10, 10}, 1000, 2000},
};

}  // namespace

std::string RoleData::GetRoleName(int roleID) { return kRoles[roleID].name; }

RoleEarnings RoleData::GetRoleData(int roleID) { return kRoles[roleID].earnings; }

std::vector<int> RoleData::GetRoleGoldAmounts(int roleID) {
  const Role& role = kRoles[roleID];
  std::vector<int> amounts;
  // For the JK, steps of 50 up to 200 give 50, 100, 150, 200. The jackpot must be a multiple of
  // the step to come out last, and a step of 0 would never end.
  for (int gold = role.bonusStep; gold <= role.jackpot; gold += role.bonusStep) {
    amounts.push_back(gold);
  }
  return amounts;
}

}  // namespace nivalune
