/*
 * Runs the solve program on small sketched levels and looks for its verdicts in what it prints.
 * Solve() writes the sketch as a map, runs the program on it in a shell and returns the output as
 * one string. Replays are kept in the same folder as the map, so what one call leaves there is
 * still present for the next call in that test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "engine/platform/options.h"
#include "support/level_sketch.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Runs the program itself: it owns its process's memory.
class SolveTest : public testing::Test {
 protected:
  // Level 35's key is at (63.5, -2), and it holds no items.
  static constexpr int kLevel = 35;
  // The floor from x 20 to 70, its top at y -4, which carries the level on beneath the key.
  static constexpr const char* kWayOn = "ground 20 -5 50 1;";

  // What it prints, ending in "FAILED" if it fails.
  std::string Solve(const std::string& sketch, const std::string& options = "",
                    int level = kLevel) {
    folder_.Write("level.tmx", MapFromSketch(sketch));
    // The shell's "|| echo FAILED" turns a non-zero exit status into text, so one string shows
    // both the findings and the failure.
    const std::string command =
        fmt::format("'{0}/solve' {2} --file '{1}/level.tmx' --replays '{1}' {3} || echo FAILED",
                    ProgramFolder(), folder_.Path().string(), options, level);
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // The character is held in an int because EOF has to stay distinct from every byte.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    pclose(pipe);
    return output;
  }

  // The first floor ends at 20 - width and the next begins at 20: Gap(3.7f) leaves a hole from
  // 16.3 to 20, and Gap(0) none at all.
  static std::string Gap(float width) {
    return fmt::format("ground -8 -5 {} 1; {}", 28 - width, kWayOn);
  }

 private:
  TempFolder folder_;
};

TEST_F(SolveTest, TellsAFairGapFromATightOneAndFromNone) {
  EXPECT_THAT(Solve(Gap(3.7f), "--key"),
              AllOf(HasSubstr("narrowest window"), Not(HasSubstr("FAILED"))));
  EXPECT_THAT(Solve(Gap(3.85f), "--key"), AllOf(HasSubstr("UNFAIR"), HasSubstr("FAILED")));
  EXPECT_THAT(Solve(Gap(3.85f), "--check"), HasSubstr("FAULT: unfair"));
  EXPECT_THAT(Solve(Gap(4.5f), "--key"), AllOf(HasSubstr("NO WAY"), HasSubstr("falls at")));
  EXPECT_THAT(Solve(Gap(4.5f), "--check"), HasSubstr("she died at"));
}

TEST_F(SolveTest, FindsFreeLevelsTrapsAndWrongItems) {
  EXPECT_THAT(Solve(Gap(0)), HasSubstr("FAULT: free"));
  // Two blocks with their tops at y 0 leave a slot from x 12 to 14, four units deep, hence a trap
  // reported at 13-point-something.
  const std::string pit = "ground -8 -5 28 1; ground -8 -4 20 4; ground 14 -4 6 4;";
  EXPECT_THAT(Solve(pit + kWayOn), HasSubstr("FAULT: trap: from (13."));
  EXPECT_THAT(Solve(Gap(2) + "coin 5 -2; coin 30 3"),
              AllOf(HasSubstr("1 of 2 items"), HasSubstr("item 1 at (30.0, 3.0) is out of reach")));
  EXPECT_THAT(Solve(Gap(2) + "coin 5 -2; coin 30 3", "--check"),
              AllOf(HasSubstr("it holds 2 items"), HasSubstr("no replay takes item 1"),
                    Not(HasSubstr("no replay takes item 0"))));
}

TEST_F(SolveTest, FindsATrapThatLiesOverTheKeyAndAllTheWayBack) {
  const std::string level = Gap(2) + "ground -8 -4 12 4; wall 67 -4 1 4;";
  EXPECT_THAT(Solve(level), HasSubstr("FAULT: trap: from (4.3, -4.0)"));
  EXPECT_THAT(Solve(level + "wall 4 -4 0.5 4", "--check"), Not(HasSubstr("FAULT: trap")));
}

// The lift between x 11 and 13 leads from the step at y -3 to the ground at y 0. Beyond it one
// coin lies on the ledge and one on the floor below, so a single run can take only one of them.
TEST_F(SolveTest, WaitsForALiftAndSplitsAForksItemsOverTwoRuns) {
  const std::string level =
      "ground -8 -5 18 1; ground 8 -4 2 1; ground 13.5 -5 6.5 5; platform 11 -2.5 2 0.5 rangeY=1.5;"
      "ground 22 -0.5 9 0.5; coin 27 0.4; coin 27 -3.6; walker 40 -4 range=2;";
  EXPECT_THAT(Solve(level + kWayOn, "--key --items"),
              AllOf(HasSubstr("2 of 2 items in 2 run"), Not(HasSubstr("FAILED"))));
}

TEST_F(SolveTest, GivesTwoRunnersTheirOwnWays) {
  // Only a double jump reaches the coin, and the partner has her own hurdle beneath it.
  EXPECT_THAT(Solve("ground -8 -5 110 1; ground 15 0 7 0.5; coin 17 0.9; rockeye 16 -4",
                    "--key --items", 80),
              AllOf(HasSubstr("1 of 1 items"), Not(HasSubstr("FAILED"))));
}

}  // namespace
}  // namespace nivalune
