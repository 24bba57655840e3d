#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "solve/moment.h"
#include "solve/plan.h"
#include "solve/rewind.h"

namespace nivalune {

class Playtest;

struct LevelChoice {
  int number = 0;
  // In place of the game's own file, when not empty.
  std::string file;
  std::string dataDir;
};

// The real game in one level, played by plans and wound back at will. One at a time.
class Simulation {
 public:
  struct State {
    Rewinder::Snapshot memory;
    Moment moment;
  };
  using Checkpoint = std::shared_ptr<const State>;

  struct Casualty {
    int runner;
    std::string how;
  };

  enum class Entry { kTitle, kMarathon };

  // Stops at the go sign, or where the marathon hands over.
  explicit Simulation(const LevelChoice& level, Entry entry = Entry::kTitle);
  // For a whole marathon: stops at the go sign of the level that the script leads to.
  Simulation(const LevelChoice& level, const std::string& opening);
  ~Simulation();

  const Moment& now() const { return now_; }
  const std::vector<Vec2>& items() const { return items_; }
  // All steps played so far: the measure of effort.
  int64_t stepsPlayed() const { return stepsPlayed_; }

  // Plays on to the end of the next frame that has a physics step; in fast time it has two.
  const Moment& Advance(const Plan& plan);
  Checkpoint Save();
  void Restore(const Checkpoint& checkpoint);
  // Back to the start, with other random draws from there on.
  void Restart(uint64_t seed);
  // To that step of the plan, from the nearest point that has been played before.
  void Seek(const Plan& plan, int step);
  // The whole run from the start, up to its end or to `lastStep`.
  Trail Record(const Plan& plan, int lastStep);

  // One for each hit that the villain has to take, and otherwise one.
  int legs() const { return std::max(goSign_->moment.hitsLeft, 1); }
  // Plays the plan to where that leg begins, counted from 0, and makes this the start. From then
  // on the hit that ends the leg counts as the key.
  void EnterLeg(int leg, const Plan& plan);
  void LeaveLegs();
  // Plays a plan that takes a marathon's key, and makes the next level's first moment the start.
  void EnterNextLevel(const Plan& plan);

  // A digest of where the things within `radius` of the lead runner are, and where they head.
  uint64_t Phase(float radius) const;
  // After a death: which of the runners brought it about, and how.
  Casualty WhoDied() const;
  // "falls at (3.0, -5.7)", "is killed by Walker at ..." and the like, for the present moment.
  std::string DescribeNow() const;

 private:
  struct Mark {
    Plan plan;
    Checkpoint checkpoint;
  };

  void Begin(const LevelChoice& level, const std::function<void()>& enter);
  void ChainFromLevelBefore(int level);
  void RunToGoSign();
  void Observe();

  Playtest* playtest_ = nullptr;
  int level_ = 0;
  const Plan* plan_ = nullptr;
  std::optional<Rewinder> rewinder_;
  Checkpoint goSign_;
  Checkpoint start_;
  int hitsLeftAfterLeg_ = 0;
  std::deque<Mark> marks_;
  std::vector<Vec2> items_;
  Moment now_;
  int64_t stepsPlayed_ = 0;
};

// Runs a script on a new game, exactly as playtest does, and returns the items taken in its last
// level. Throws when the script fails.
ItemSet PlayScript(const LevelChoice& level, const std::string& script, uint64_t seed);

// The level from which a marathon runs on into this one, or 0.
int MarathonLevelBefore(int level);

}  // namespace nivalune
