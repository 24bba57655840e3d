/*
 * Trims a plan that takes the key, moves its presses towards the middle of their windows, and
 * tests a plan against shifted presses and other random draws. Timing keeps plan_ and trail_ in
 * step: Try plays one changed press and can adopt it if the run still works, first to drop
 * presses, then to measure and centre them. Try may stop as soon as a run has rejoined the trail,
 * so Confirm replays the whole plan after a batch of changes and takes the batch back if it fails.
 */
#include "solve/timing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/math/random.h"

namespace nivalune {
namespace {

constexpr int kLongestRun = 60'000;
// A changed run counts as lost once it is this far off the plan's own, or this much later.
constexpr float kAstray = 3;
constexpr int kOverdue = 250;
constexpr int kCentringRounds = 4;

bool Rejoined(const Moment& a, const Moment& b) {
  const auto same = [](const Figure& one, const Figure& other) {
    return Distance(one.at, other.at) < 0.006f && Distance(one.velocity, other.velocity) < 0.01f &&
           one.grounded == other.grounded && one.canJump == other.canJump && !one.shining &&
           !other.shining;
  };
  return a.progress == b.progress && std::ranges::equal(a.figures(), b.figures(), same);
}

const Moment& At(const Trail& trail, int step) {
  return trail[std::min<size_t>(step, trail.size() - 1)];
}

bool Overdue(const Moment& now, const Trail& trail) {
  return now.step > static_cast<int>(trail.size()) + kOverdue;
}

// A teleport may come a few steps sooner or later, so one moment proves nothing.
bool Astray(const Moment& now, const Trail& trail) {
  // At step 400 she is compared with the trail at 375, 400 and 425, and must be more than 3 away
  // sideways from all three.
  constexpr int kLeeway = 25;
  return std::ranges::all_of(std::array{-kLeeway, 0, kLeeway}, [&](int offset) {
    const Moment& planned = At(trail, std::max(now.step + offset, 0));
    return std::fabs(now.lead().at.x - planned.lead().at.x) > kAstray;
  });
}

}  // namespace

int ToleranceOf(int level) { return level >= 2 && level <= 9 ? 5 : 2; }

// trail_ is recorded from plan_, so plan_ must stay declared before it. Presses are dropped before
// they are centred, because windows_ is indexed by press and would no longer fit if one were
// removed later.
Timing::Timing(Simulation& game, Plan plan, int tolerance, ItemSet keep)
    : game_(game),
      plan_(std::move(plan)),
      trail_(game.Record(plan_, kLongestRun)),
      keep_(keep),
      reach_(2 * tolerance + 4) {
  DropNeedlessPresses();
  CentrePresses();
}

const Figure& Timing::Presser(size_t press, int offset) const {
  const Moment& moment = At(trail_, std::max(plan_[press].step - 1 + offset, 0));
  return moment.runners[plan_[press].key == kPartnerKey && moment.runnerCount == 2];
}

std::string Timing::DescribeWindow(size_t press) const {
  const int width = windows_[press].Width();
  if (width > 2 * reach_) return fmt::format("{} steps or more", width);
  return fmt::format("{} steps, for the press at {}, step {}", width, Describe(Presser(press).at),
                     plan_[press].step);
}

std::string Timing::DescribeNarrowest() const {
  if (windows_.empty()) return "no press is needed";
  const auto narrowest = std::ranges::min_element(windows_, {}, &Window::Width);
  return "narrowest window " + DescribeWindow(narrowest - windows_.begin());
}

bool Timing::Try(size_t press, std::optional<int> shift, bool adopt) {
  const int from = plan_[press].step;
  const int to = from + shift.value_or(0);
  if (to < 2) return false;
  Plan changed = plan_;
  changed[press].step = to;
  if (!shift) changed.erase(changed.begin() + press);
  std::ranges::sort(changed);

  // A frame may hold two steps.
  game_.Seek(plan_, std::min(from, to) - 2);
  const Moment& now = game_.now();
  const size_t first = now.step + 1;
  Trail fresh;
  bool rejoined = false;
  while (now.running() && !rejoined && !Astray(now, trail_) && !Overdue(now, trail_)) {
    game_.Advance(changed);
    fresh.resize(now.step + 1 - first, now);
    const Moment& planned = At(trail_, now.step);
    // Once the old and the new step both lie behind, the remaining presses are the same, so a run
    // back on the trail is taken to end as the trail does. Kept items that the trail held by now
    // must be held here too.
    rejoined = shortCuts_ && now.running() && now.step > std::max(from, to) &&
               (keep_ & planned.items & ~now.items).none() && Rejoined(now, planned);
  }
  if (!rejoined && (now.fate != Fate::kKey || (keep_ & ~now.items).any())) return false;
  if (adopt) {
    plan_ = changed;
    // A rejoined run keeps the old tail behind its fresh part; one played to the key sets the
    // length itself.
    trail_.resize(std::max(rejoined ? trail_.size() : 0, first + fresh.size()));
    std::ranges::copy(fresh, trail_.begin() + first);
  }
  return true;
}

bool Timing::Confirm(const Plan& fallback) {
  Trail played = game_.Record(plan_, trail_.size() + kOverdue);
  const bool holds = played.back().fate == Fate::kKey && (keep_ & ~played.back().items).none();
  if (!holds) plan_ = fallback;
  trail_ = holds ? std::move(played) : game_.Record(plan_, kLongestRun);
  return holds;
}

void Timing::DropNeedlessPresses() {
  plan_ = UpTo(plan_, trail_.back().step);
  const Plan before = plan_;
  for (size_t press = 0; press < plan_.size();) {
    if (!Try(press, std::nullopt, true)) ++press;
  }
  if (plan_ != before) Confirm(before);
}

// How far the press can go one way, up to `limit`; it is known to bear `known`.
int Timing::Slack(size_t press, int direction, int known, int limit) {
  const auto bears = [&](int steps) { return Try(press, steps * direction, false); };
  // Strides out until a try fails, then halves the gap. With a reach of 14 and a true slack of 9
  // it tries 7, 14, 10, 8 and 9. A failing of 0 can stand for none, as the distances tried are
  // above 0.
  const int stride = (reach_ + 1) / 2;
  int failing = 0;
  while (known < limit && !failing) {
    const int next = std::min(known + stride, limit);
    (bears(next) ? known : failing) = next;
  }
  while (failing > known + 1) {
    const int middle = (known + failing) / 2;
    (bears(middle) ? known : failing) = middle;
  }
  return known;
}

bool Timing::Centre(size_t press) {
  int early = Slack(press, -1, 0, reach_);
  int late = Slack(press, 1, 0, reach_);
  // A side that hit the limit is measured further, as far as the other side leaves of 2 * reach_.
  // With a reach of 14 and a late side of 3, early may go on to 25.
  if (early == reach_) early = Slack(press, -1, early, 2 * reach_ - late);
  if (late == reach_) late = Slack(press, 1, late, 2 * reach_ - early);
  // Early 2 and late 9 shift the press by 3 and leave a window of 5 and 6.
  int shift = (late - early) / 2;
  // It stays between its neighbours, so that the windows keep their order.
  const int step = plan_[press].step;
  if (press > 0) shift = std::max(shift, std::min(plan_[press - 1].step + 1 - step, 0));
  if (press + 1 < plan_.size())
    shift = std::min(shift, std::max(plan_[press + 1].step - 1 - step, 0));
  if (shift != 0 && !Try(press, shift, true)) shift = 0;
  windows_[press] = {early + shift, late - shift};
  return shift != 0;
}

void Timing::CentrePresses() {
  const size_t count = plan_.size();
  windows_.assign(count, {});
  std::vector<bool> due(count, true);
  for (int round = 0; round < kCentringRounds && std::ranges::count(due, true); ++round) {
    const Plan before = plan_;
    for (size_t press = 0; press < count; ++press) {
      if (!due[press]) continue;
      due[press] = false;
      if (!Centre(press)) continue;
      // A moved press may alter what its neighbours can bear, so they are measured again: the next
      // one in this round, the previous one in the following round.
      if (press > 0) due[press - 1] = true;
      if (press + 1 < count) due[press + 1] = true;
    }
    if (plan_ == before || Confirm(before)) continue;
    // A short cut misled, so from here on Try plays each change to its end, and the presses are
    // measured anew.
    shortCuts_ = false;
    due.assign(count, true);
  }
}

std::optional<Mishap> FindMishap(Simulation& game, const Plan& plan, const Trail& trail,
                                 int tolerance) {
  constexpr const char* kPatterns[] = {"every press early", "every press late",
                                       "presses early and late by turns",
                                       "presses late and early by turns"};
  constexpr int kPatternCount = std::size(kPatterns);
  constexpr int kRandomRuns = 4;
  for (int run = 0; run < kPatternCount + kRandomRuns; ++run) {
    Random random(run);
    Plan moved = plan;
    for (size_t i = 0; i < moved.size(); ++i) {
      // Runs 0 and 1 move all presses alike. In run 2 the first press is early and the second
      // late, and run 3 is the reverse.
      const bool late = (run + (run < 2 ? 0 : i)) % 2;
      const int shift = run >= kPatternCount ? random.Int(-tolerance, tolerance)
                        : late               ? tolerance
                                             : -tolerance;
      moved[i].step = std::max(moved[i].step + shift, 2);
    }
    std::ranges::sort(moved);

    game.Restart(random.Next());
    const Moment& now = game.now();
    int lastOnTrack = 0;
    while (now.running() && !Overdue(now, trail)) {
      game.Advance(moved);
      // Keeps the last step within 1 of the trail, so a run that strays and comes back is
      // described by its final departure.
      if (Distance(now.lead().at, At(trail, now.step).lead().at) < 1) lastOnTrack = now.step;
    }
    if (now.fate == Fate::kKey) continue;
    return Mishap{
        lastOnTrack,
        fmt::format("with {} ({} steps) she leaves the way near {}, step {}, and {}",
                    run < kPatternCount ? kPatterns[run] : "presses moved at random", tolerance,
                    Describe(At(trail, lastOnTrack).lead().at), lastOnTrack, game.DescribeNow())};
  }
  return std::nullopt;
}

}  // namespace nivalune
