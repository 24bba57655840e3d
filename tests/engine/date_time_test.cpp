/*
 * Checks calendar arithmetic on tick counts: conversion from a date, a second's step over a leap
 * day, and limits on huge steps.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

namespace nivalune {
namespace {

TEST(DateTimeTest, CountsTicksAsSaveFilesDoAndStaysInRange) {
  // 719,162 days of 864,000,000,000 ticks each since 1 January of year 1.
  EXPECT_EQ(DateTime::From({1970, 1, 1}).ticks, 621'355'968'000'000'000);
  const DateTime leapDay = DateTime::From({2024, 2, 28, 23, 59, 59}).PlusSeconds(2);
  EXPECT_EQ(leapDay.Split().day, 29);
  EXPECT_EQ(leapDay.Split().second, 1);
  EXPECT_EQ(leapDay.Weekday(), 4);
  EXPECT_EQ(leapDay.PlusSeconds(-1e300), DateTime{});
  EXPECT_EQ(leapDay.PlusSeconds(1e300).Split().year, 9999);
}

}  // namespace
}  // namespace nivalune
