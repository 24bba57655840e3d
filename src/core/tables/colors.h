/*
 * Compile-time colour constants, some paired with a hex string for text tags. Nothing derives one
 * form from the other, so a changed colour needs its string changed as well. The three role tables
 * share one index and must keep the same order and length.
 */
#pragma once

#include <string_view>

#include "engine/math/color.h"

// The game's named colours. The hex forms go inside rich-text tags: see Colored().

namespace nivalune {

constexpr Color kJkPink = Color::Hex(0xFF4DFF);
constexpr Color kWpSalmon = Color::Hex(0xFA8072);
constexpr Color kIdolSilver = Color::Hex(0xE3D4DB);
constexpr Color kMsGold = Color::Hex(0xF8D74A);
// Each Lite colour is its base mixed at one tenth into white, rounded down. For kJkPink the green
// byte 0x4D is 77, and 255 - 178 / 10 gives 237.
constexpr Color kJkPinkLite = Color::Bytes(255, 237, 255);
constexpr Color kWpSalmonLite = Color::Bytes(254, 242, 240);
constexpr Color kIdolSilverLite = Color::Bytes(252, 250, 251);
constexpr Color kMsGoldLite = Color::Bytes(254, 251, 236);

// By role id.
constexpr Color kRoleColors[] = {kJkPink, kWpSalmon, kIdolSilver, kMsGold};
constexpr Color kRoleColorsLite[] = {kJkPinkLite, kWpSalmonLite, kIdolSilverLite, kMsGoldLite};
// These repeat the digits of kRoleColors entry by entry: index 1 is kWpSalmon, 0xFA8072, and
// "FA8072" here.
constexpr std::string_view kRoleColorsHex[] = {"FF4DFF", "FA8072", "E3D4DB", "F8D74A"};

constexpr Color kLoseGoldColor = Color::Hex(0xFF7F7F);
constexpr std::string_view kLoseGoldHex = "FF7F7F";
constexpr Color kLightBlueColor = Color::Hex(0xAFD1EC);
constexpr std::string_view kLightBlueHex = "AFD1EC";
constexpr Color kDarkBlueColor = Color::Hex(0x2B49E1);
constexpr std::string_view kDarkBlueHex = "2B49E1";
constexpr Color kLockedDoorGoldColor = Color::Hex(0xFFCC00);
constexpr std::string_view kLockedDoorGoldColorHex = "FFCC00";
constexpr Color kDragonGreenChatColor = Color::Hex(0x99CC33);
constexpr std::string_view kDragonGreenChatHex = "99CC33";

// The colours from here on are given as decimal bytes and have no hex string beside them.
constexpr Color kPotionColor = Color::Bytes(53, 207, 43);
constexpr Color kSomeRedColor = Color::Bytes(255, 43, 0);
constexpr Color kOpenDoorGreenColor = Color::Bytes(25, 215, 25);
constexpr Color kLockedDoorRedColor = Color::Bytes(232, 18, 0);
constexpr Color kZorineBlueChatColor = Color::Bytes(173, 182, 237);
constexpr Color kSilver = Color::Bytes(192, 192, 192);
constexpr Color kBronze = Color::Bytes(205, 127, 50);
constexpr Color kGreyedOutColor = Color::Bytes(170, 170, 170);

}  // namespace nivalune
