#pragma once

#include "solve/simulation.h"

namespace nivalune {

// By how many steps every press of a level's solution may come early or late.
int ToleranceOf(int level);

// How far one press can move, the others staying as they are.
struct Window {
  int early = 0;
  int late = 0;

  int Width() const { return early + late + 1; }
};

// A plan that takes the key, rid of its needless presses and with the rest centred.
class Timing {
 public:
  // `keep` are the items that it has to go on taking.
  Timing(Simulation& game, Plan plan, int tolerance, ItemSet keep = {});

  const Plan& plan() const { return plan_; }
  const Trail& trail() const { return trail_; }
  // One for each press. Wide ones are not measured to their ends.
  const std::vector<Window>& windows() const { return windows_; }

  // The runner of a press, that many steps after the moment before it.
  const Figure& Presser(size_t press, int offset = 0) const;
  std::string DescribeWindow(size_t press) const;
  std::string DescribeNarrowest() const;

 private:
  void DropNeedlessPresses();
  void CentrePresses();
  // Whether the plan still works with a press moved, or with none dropped. `adopt` keeps a change
  // that does.
  bool Try(size_t press, std::optional<int> shift, bool adopt);
  int Slack(size_t press, int direction, int known, int limit);
  // True if the press has moved.
  bool Centre(size_t press);
  // Plays the plan from the start, and goes back to `fallback` if the short cuts of Try misled.
  bool Confirm(const Plan& fallback);

  Simulation& game_;
  Plan plan_;
  Trail trail_;
  std::vector<Window> windows_;
  ItemSet keep_;
  int reach_;
  bool shortCuts_ = true;
};

struct Mishap {
  // From here on the run no longer follows the plan's own.
  int step;
  std::string description;
};

// Plays the plan several times with other random draws and all its presses moved within the
// tolerance: all early, all late, by turns, and at random. Returns the first run that fails.
std::optional<Mishap> FindMishap(Simulation& game, const Plan& plan, const Trail& trail,
                                 int tolerance);

}  // namespace nivalune
