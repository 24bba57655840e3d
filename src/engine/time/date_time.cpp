/*
 * Converts between calendar fields and a single count of ticks, with std::chrono doing the
 * calendar part. The day and the time of day are handled apart, as quotient and remainder of the
 * ticks in a day.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace nivalune {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

chrono::sys_days DayOf(DateTime time) {
  return kFirstDay + chrono::days{time.ticks / kTicksPerDay};
}

}  // namespace

DateTime DateTime::From(const Fields& fields) {
  // The month must be 1 to 12, but a day past the month's end runs on: 31 April becomes 1 May.
  const chrono::sys_days day = chrono::year{fields.year} / fields.month / fields.day;
  const int64_t seconds = fields.hour * 3600 + fields.minute * 60 + fields.second;
  return {(day - kFirstDay).count() * kTicksPerDay + seconds * kTicksPerSecond};
}

DateTime::Fields DateTime::Split() const {
  const chrono::year_month_day date{DayOf(*this)};
  // For 3725 seconds into the day the fields come out as 1, 2 and 5.
  const int seconds = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

int DateTime::Weekday() const {
  return static_cast<int>(chrono::weekday{DayOf(*this)}.c_encoding());
}

DateTime DateTime::PlusSeconds(double seconds) const {
  // Clamped before rounding, so that llround gets a value that fits and the sum below, at most
  // about 6.3e18, stays within int64_t.
  const double limit = static_cast<double>(kMaxTicks);
  const int64_t added = std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit));
  return {std::clamp<int64_t>(ticks + added, 0, kMaxTicks)};
}

DateTime SystemNow() {
  timespec now{};
  timespec_get(&now, TIME_UTC);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0.
  const DateTime whole = DateTime::From({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                         local.tm_hour, local.tm_min, local.tm_sec});
  return {whole.ticks + now.tv_nsec / 100};
}

}  // namespace nivalune
