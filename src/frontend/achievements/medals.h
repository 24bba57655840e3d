#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/save/game_data.h"

namespace nivalune {

// Bronze, silver and gold, in that order. A higher one may be earned without a lower.
inline constexpr int kTiers = 3;
using Tiers = std::array<bool, kTiers>;

// One of the eight achievements.
struct Medal {
  std::string_view name;
  std::string_view title;
  std::array<std::string_view, kTiers> texts;
  Tiers (*earned)(const GameData&);
};

std::span<const Medal> Medals();

// Names the tiers earned, in their colours.
std::string SummaryLine(const Medal& medal, const GameData& gd);

}  // namespace nivalune
