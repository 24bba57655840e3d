#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/key.h"

namespace nivalune {

// Space makes every runner jump; on a two-runner level these move one each.
inline constexpr Key kIchikaKey = Key::kZ;
inline constexpr Key kPartnerKey = Key::kX;

struct Press {
  // Physics steps from the go sign.
  int step;
  Key key;

  auto operator<=>(const Press&) const = default;
};

// In the order of their steps.
using Plan = std::vector<Press>;

Plan UpTo(const Plan& plan, int lastStep);

// The replays of one level: playtest scripts named 007.txt, 007-items.txt, 007-items2.txt and on.
class Replays {
 public:
  Replays(std::filesystem::path folder, int level) : folder_(std::move(folder)), level_(level) {}

  int level() const { return level_; }

  std::filesystem::path Solution() const { return Named(""); }
  // Counted from 1.
  std::filesystem::path ItemRun(int number) const;

  void Write(const std::filesystem::path& file, const Plan& plan, int steps,
             const std::string& remark) const;
  static std::string Script(const std::filesystem::path& file);
  static Plan Read(const std::filesystem::path& file);

 private:
  std::filesystem::path Named(const std::string& suffix) const;

  std::filesystem::path folder_;
  int level_;
};

// A place in the build folder for a run that shows a fault.
std::filesystem::path ScratchReplay(int level, const std::string& kind);

// The script lines that make the presses and wait for the key, which is `steps` away.
std::string PressLines(const Plan& plan, int steps);
// The presses of a script's `at` lines.
Plan PressesIn(const std::string& script);

// The script lines that open a level.
std::string OpeningOf(int level);

}  // namespace nivalune
