/*
 * Turns numbers, durations and dates into display text with fixed separators and month names,
 * keeping no state.
 */
#include "core/text/format.h"

#include <fmt/format.h>

namespace nivalune {

std::string FormatN0(int number) {
  std::string text = std::to_string(number);
  // Keeps the comma off the minus sign: -123 stays as it is instead of becoming "-,123".
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come: 1234567 becomes
  // 1234,567 and then 1,234,567.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string FormatTime(int ms, bool showMins) {
  const int hours = ms / 3'600'000;
  const int minutes = ms / 60'000 % 60;
  // Hundredths are cut, not rounded: 1239 ms gives "01.23".
  const std::string seconds = fmt::format("{:02}.{:02}", ms / 1000 % 60, ms % 1000 / 10);
  if (hours > 0) return fmt::format("{}:{:02}:{}", hours, minutes, seconds);
  return minutes > 0 || showMins ? fmt::format("{}:{}", minutes, seconds) : seconds;
}

std::string FormatDate(DateTime date) {
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Months count from 1, hence the - 1 in the array index below.
  const DateTime::Fields fields = date.Split();
  return fmt::format("{} {} {:04}", fields.day, kMonths[fields.month - 1], fields.year);
}

std::string FormatDateDigits(DateTime date) {
  const DateTime::Fields fields = date.Split();
  return fmt::format("{:04}{:02}{:02}", fields.year, fields.month, fields.day);
}

// `hex` comes without its #, which is added here.
std::string Colored(std::string_view text, std::string_view hex) {
  return fmt::format("<color=\"#{}\">{}</color>", hex, text);
}

}  // namespace nivalune
