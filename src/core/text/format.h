#pragma once

#include <string>
#include <string_view>

#include "engine/time/date_time.h"

// Numbers, times and dates as the player reads them: the English way, whatever the locale.

namespace nivalune {

// "12,345".
std::string FormatN0(int number);
// "01.23", "1:00.00" or "1:01:01.01". `showMins` writes the minutes even while they are 0.
std::string FormatTime(int ms, bool showMins);
// "7 Mar 2026".
std::string FormatDate(DateTime date);
// "20260307".
std::string FormatDateDigits(DateTime date);
// The text inside a rich-text colour tag.
std::string Colored(std::string_view text, std::string_view hex);

}  // namespace nivalune
