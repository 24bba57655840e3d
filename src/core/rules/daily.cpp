/*
 * Compares the time since a stored moment with a fixed interval, both to allow an action and to
 * show the wait that remains.
 */
#include "core/rules/daily.h"

#include <fmt/format.h>

#include "core/tables/ids.h"

namespace nivalune {
namespace {

constexpr int kHour = 3600;
constexpr int kDreamInterval = 23 * kHour;
constexpr int kRewardInterval = 21 * kHour;

std::string Countdown(double secondsLeft) {
  // Exactly 0 still shows "00:00:00", which matches the strict comparisons below: the wait ends
  // only once the interval has been passed.
  if (secondsLeft < 0) return "Standby...";
  const auto left = static_cast<int64_t>(secondsLeft);
  // 25509 seconds give 7 hours, 425 % 60 = 5 minutes and 9 seconds: "07:05:09".
  return fmt::format("{:02}:{:02}:{:02}", left / kHour % 24, left / 60 % 60, left % 60);
}

}  // namespace

bool HasItBeenTwentyThreeHours(const GameData& gd, DateTime now) {
  return now.SecondsSince(gd.lastNightTime) > kDreamInterval;
}

bool CanTalkToVada(const GameData& gd, DateTime now) {
  return gd.nightNum <= kNightFinal && gd.introShown &&
         (gd.nightNum == kNightFateful || HasItBeenTwentyThreeHours(gd, now));
}

bool HasItBeenTwentyOneHours(const GameData& gd, DateTime now) {
  return now.SecondsSince(gd.lastUsedOmegaToolsTime) > kRewardInterval;
}

bool CanUseOmegaTools(const GameData& gd, DateTime now) {
  // A new game stamps the last use with its own start, so without omegaToolsUsed the first use
  // would have to wait too.
  return gd.nightNum <= kNightFinal && (!gd.omegaToolsUsed || HasItBeenTwentyOneHours(gd, now));
}

std::string GetCountdownTime(const GameData& gd, DateTime now) {
  return Countdown(kDreamInterval - now.SecondsSince(gd.lastNightTime));
}

std::string GetOTCountdownTime(const GameData& gd, DateTime now) {
  return Countdown(kRewardInterval - now.SecondsSince(gd.lastUsedOmegaToolsTime));
}

}  // namespace nivalune
