#pragma once

#include <compare>
#include <cstdint>

namespace nivalune {

// A local wall-clock time, in ticks of 100 ns since the start of the year 1 (the zero date).
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // the end of the year 9999

  struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  int64_t ticks = 0;

  static DateTime From(const Fields& fields);
  Fields Split() const;
  // 0 is Sunday.
  int Weekday() const;

  // Stays within the years 1 to 9999.
  DateTime PlusSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }

  auto operator<=>(const DateTime&) const = default;
};

// The machine's own clock. The game asks the engine's clock instead, which tests can move.
DateTime SystemNow();

}  // namespace nivalune
