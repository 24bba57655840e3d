/*
 * Holds compile-time constants and short lists, plus a small search helper for such lists. It has
 * no state, so it can be included anywhere.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// Figures and lists that several parts of the game must agree on.

namespace nivalune {

constexpr std::string_view kAppVersion = "1.31";

// A full bar of 100 pays this four times. At 288 seconds a point, 25 points take 7200 seconds, or
// two hours, to come back.
constexpr int kAdventureTimeCost = 25;
constexpr int kAdventureTimeMax = 100;
constexpr int kKizunaCost = 25;
constexpr int kKizunaChargeMax = 100;
// Seconds of real time for one point: a full bar takes eight hours.
constexpr float kAdventureTimeCheckInterval = 288;
constexpr float kKizunaChargeCheckInterval = 288;

// One less than ItemData::kCount, which also counts the Extra Life, id 16, kept apart in `nLives`.
constexpr int kTotalNumberOfItems = 16;
constexpr int kTotalNumberOfGirls = 100;
constexpr int kLevelsMade = 100;
constexpr int kTotalLevelItems = 920;

constexpr int kHofCheckInterval = 5;  // Minutes.

constexpr float kChatBubblePopupWaitTime = 0.77f;
constexpr float kChatBubbleBounceTime = 0.9f;
constexpr float kErrorPanelFadeTime = 1.1f;
constexpr float kErrorPanelShakeTime = 1;
constexpr float kErrorPanelWaitBeforeFadeTime = 0.7f;

// Girl 11 is in this list and in the next, so the two do not exclude each other.
inline constexpr std::array kSpecialEventGirls = {7, 11, 13, 16, 26, 48, 49, 54, 68};
inline constexpr std::array kMoeGirls = {11, 44, 55};

// The element type is spelled out because deduction from the literals would give plain char
// pointers.
constexpr std::array<std::string_view, 4> kValuableInfo = {
    "Dearest Ichika,\nI have discovered that there are 26 types of chest, one for each letter of "
    "the alphabet...",
    "However, it appears that some chests may only be found by girls of a certain role...",
    "To see the letters you've collected, tap on the right-hand question mark in the special items "
    "area of your backpack...",
    "It is rumoured that a great secret awaits those that complete the alphabet. Best of luck.\n\n"
    "    Farewell, I love you."};

// A linear search by ==, false for an empty list. It can also run at compile time.
template <typename List, typename Value>
constexpr bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace nivalune
