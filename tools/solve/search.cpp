// She is left to run until she dies or comes to a state seen before, and every few steps of such
// a rollout leave a lead: a press that could have been made there. Leads are filed by patch of
// ground. The patches found last and those nearest the goal are tried first, and each try makes a
// patch less attractive, so the search backs away from a dead end little by little.
#include "solve/search.h"

#include <fmt/core.h>

#include <algorithm>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "runner/runner.h"

namespace nivalune {
namespace {

// How finely one pass looks: the steps between leads, and how far around her the world's phase
// tells states apart.
struct Grain {
  int stride;
  float radius;
};
constexpr Grain kPasses[] = {{5, 7}, {3, 25}};

constexpr float kPatchWidth = 2;
constexpr int kStepsBetweenCheckpoints = 30;
constexpr float kGuidedShare = 0.8f;
constexpr int kStepsInAir = 75;
// A rollout that has gone this far past an item or a place is put aside, unless a script has
// whisked her away.
constexpr float kOvershoot = 7;
constexpr float kWhiskedAway = 50;

// How many steps she waits: while nothing changes, while things move, and for a story script.
constexpr int kIdlePatience = 200;
constexpr int kPatience = 900;
constexpr int kScriptPatience = 2500;
// With no goal, there is little to wait for.
constexpr int kRoamingPatience = 120;

// What makes a lead less promising, on top of a random 0 to 1.
constexpr float kPerFruitlessPress = 0.5f;
constexpr float kFromStandstill = 2;
constexpr float kOddKey = 0.3f;
constexpr float kBystander = 1.5f;
constexpr float kBeforeDeath = -0.4f;
constexpr float kPerItemOnArc = -0.6f;
constexpr int kStepsBeforeDeath = 80;
// Against one try of its patch.
constexpr float kRankWeight = 3;

class Pass {
 public:
  Pass(Simulation& game, const Goal& goal, const SearchOptions& options, Grain grain)
      : game_(game), goal_(goal), options_(options), grain_(grain), random_(options.seed) {}

  SearchResult Run(const Plan& plan, int64_t lastStep) {
    const Moment& now = game_.now();
    Plan guided = UpTo(plan, now.step);
    AddGuidePresses(guided, now.step, std::nullopt);
    Lead next{.from = game_.Save(),
              .plan = std::make_shared<Plan>(std::move(guided)),
              .footing = {now.runners[0].at, now.runners[1].at}};
    while (!Follow(next)) {
      Patch* patch = BestPatch();
      if (!patch || game_.stepsPlayed() > lastStep) return Failure(!patch);
      ++patch->tries;
      next = patch->leads.top();
      patch->leads.pop();
    }
    return result_;
  }

 private:
  struct Lead {
    float rank = 0;
    Simulation::Checkpoint from;
    std::shared_ptr<const Plan> plan;
    // Without a key, the rollout is only taken up again.
    int step = 0;
    std::optional<Key> key;
    // Presses since the last new patch.
    int fruitless = 0;
    // Where each runner last stood.
    std::array<Vec2, 2> footing;
    size_t patch = 0;

    bool operator<(const Lead& other) const { return rank > other.rank; }
  };

  struct Patch {
    float remoteness;
    int tries = 0;
    std::priority_queue<Lead> leads;
  };

  // Most tries keep to a way that is known: the other runner at once, the one who jumps when she
  // has landed. Or each would have to find all those presses anew.
  Plan PlanOf(const Lead& lead) {
    Plan plan = UpTo(*lead.plan, lead.step);
    plan.push_back({lead.step + 1, *lead.key});
    if (random_.Float(0, 1) < kGuidedShare) AddGuidePresses(plan, lead.step, lead.key);
    return plan;
  }

  void AddGuidePresses(Plan& plan, int after, std::optional<Key> jumper) const {
    const bool given = !options_.guide.empty();
    for (const Press& press : given ? options_.guide : result_.plan) {
      if (press.step <= after) continue;
      if (!jumper || (given && press.step > after + kStepsInAir)) {
        plan.push_back(press);
      } else if (jumper != Key::kSpace && press.key != jumper) {
        plan.push_back({press.step, jumper == kIchikaKey ? kPartnerKey : kIchikaKey});
      }
    }
    std::ranges::sort(plan);
  }

  // One rollout; true if it meets the goal.
  bool Follow(Lead lead) {
    if (lead.key) {
      lead.plan = std::make_shared<Plan>(PlanOf(lead));
      ++lead.fruitless;
    }
    game_.Restore(lead.from);
    const Moment& now = game_.now();
    while (now.step < lead.step && now.running()) game_.Advance(*lead.plan);

    ++rollout_;
    fresh_.clear();
    passed_.clear();
    lastToStand_.reset();
    lastNewState_ = lastNewPatch_ = now.step;
    nearest_ = INFINITY;
    const size_t patchesBefore = patches_.size();
    while (now.running() && !goal_.MetBy(now)) {
      const int beat = now.step / grain_.stride;
      game_.Advance(*lead.plan);
      for (int i = 0; i < now.runnerCount; ++i) {
        if (now.runners[i].grounded) lead.footing[i] = now.runners[i].at;
      }
      if (now.running() && now.step / grain_.stride != beat && !Visit(lead)) break;
    }

    const bool met = goal_.MetBy(now);
    const bool foundGround = patches_.size() > patchesBefore;
    if (met || foundGround) NoteAttempt(lead, met);
    FileLeads(foundGround);
    return met;
  }

  // How the rollout ended says which of its leads may help.
  void FileLeads(bool foundGround) {
    const Moment& now = game_.now();
    // An end that is not the goal is as bad as a death, even the key.
    const bool roaming = goal_.kind == Goal::Kind::kEverywhere;
    const bool died = (roaming ? !now.running() : now.fate == Fate::kDead) && !fresh_.empty();
    std::optional<Key> bystander;
    if (died && now.runnerCount == 2) {
      bystander = lastToStand_.value_or(game_.WhoDied().runner) == 0 ? kPartnerKey : kIchikaKey;
    }
    for (Lead& lead : fresh_) {
      const int before = now.step - lead.step;
      if (bystander && lead.key == bystander) {
        if (before < 2 * kStepsBeforeDeath) lead.rank += kBystander;
      } else if (died && before < kStepsBeforeDeath) {
        lead.rank += kBeforeDeath;
        // A way on to new ground is worth saving, however many presses it has taken.
        if (foundGround) {
          lead.rank -= kPerFruitlessPress * lead.fruitless;
          lead.patch = patches_.size() - 1;
        }
      }
      patches_[lead.patch].leads.push(std::move(lead));
    }
  }

  // Files the leads of the present moment; false when the rollout is not worth going on with.
  bool Visit(Lead& lead) {
    const Moment& now = game_.now();
    const auto [visit, isNew] = visited_.try_emplace(StateOf(now), rollout_);
    if (visit->second != rollout_) return false;

    const auto [entry, newPatch] = patchIndex_.try_emplace(PatchOf(now, lead), patches_.size());
    if (newPatch) {
      patches_.push_back({Remoteness(now)});
      lead.fruitless = 0;
    }
    lead.patch = entry->second;
    if (passed_.insert(lead.patch).second) lastNewPatch_ = now.step;
    if (isNew) {
      lastNewState_ = now.step;
      AddLeads(lead);
      AddLeadWithoutGuide(lead);
    }

    if (goal_.Local()) {
      nearest_ = std::min(nearest_, Remoteness(now));
      const float past = (Remoteness(now) - nearest_) * kPatchWidth;
      if (past > kOvershoot && past < kWhiskedAway) {
        AddLead(lead, std::nullopt, 0);
        return false;
      }
    }
    if (Patient()) return true;
    if (options_.onStall) options_.onStall(UpTo(*lead.plan, now.step));
    return false;
  }

  bool Patient() const {
    const Moment& now = game_.now();
    if (now.scriptRunning) return now.step - lastNewPatch_ < kScriptPatience;
    const bool airborne = !now.lead().grounded;
    const bool roaming = goal_.kind == Goal::Kind::kEverywhere && !airborne;
    return now.step - lastNewPatch_ < (roaming ? kRoamingPatience : kPatience) &&
           (airborne || now.step - lastNewState_ < kIdlePatience);
  }

  void AddLeads(Lead& lead) {
    const Moment& now = game_.now();
    const auto [first, second] = now.runners;
    const auto able = [&](const Figure& figure) { return figure.canJump && !Banned(figure); };
    if (now.runnerCount == 1) {
      if (able(first)) AddLead(lead, Key::kSpace, RankOf(first));
      return;
    }
    lastToStand_ =
        first.standing == second.standing ? std::nullopt : std::optional<int>(second.standing);
    if (options_.oneHand) {
      if (able(first) && able(second)) {
        AddLead(lead, Key::kSpace, std::min(RankOf(first), RankOf(second)));
      } else if (able(first) || able(second)) {
        AddLead(lead, Key::kSpace, RankOf(able(first) ? first : second));
      }
      return;
    }
    const bool together = Distance(first.at, second.at) < 0.8f;
    if (able(first)) AddLead(lead, kIchikaKey, RankOf(first) + (together ? kOddKey : 0));
    if (able(second)) AddLead(lead, kPartnerKey, RankOf(second) + (together ? kOddKey : 0));
    if (able(first) && able(second)) {
      AddLead(lead, Key::kSpace,
              std::min(RankOf(first), RankOf(second)) + (together ? 0 : kOddKey));
    }
  }

  // Just before a press from the guide, leaving it out is a choice too.
  void AddLeadWithoutGuide(Lead& lead) {
    const int step = game_.now().step;
    const auto next = std::ranges::upper_bound(*lead.plan, step, {}, &Press::step);
    if (next == lead.plan->end() || next->step > step + grain_.stride) return;
    AddLead(lead, std::nullopt, 0);
    fresh_.back().plan = std::make_shared<Plan>(lead.plan->begin(), next);
  }

  void AddLead(Lead& lead, std::optional<Key> key, float rank) {
    const int step = game_.now().step;
    if (step - lead.from->moment.step > kStepsBetweenCheckpoints) lead.from = game_.Save();
    Lead& added = fresh_.emplace_back(lead);
    added.step = step;
    added.key = key;
    added.rank = rank + random_.Float(0, 1) + kPerFruitlessPress * lead.fruitless;
  }

  float RankOf(const Figure& figure) const {
    // A jump from a standstill shifts all that follows in time, which narrows every later window.
    if (figure.standing) return kFromStandstill;
    return kPerItemOnArc * goal_.ItemsOnArc(game_.now(), figure, game_.items());
  }

  bool Banned(const Figure& figure) const {
    const int step = game_.now().step + 1;
    return std::ranges::any_of(options_.bans, [&](const Ban& ban) {
      return ban.right == figure.right && ban.area.Contains(figure.at) && step >= ban.firstStep &&
             step <= ban.lastStep;
    });
  }

  // In patches.
  float Remoteness(const Moment& now) const {
    return goal_.Remoteness(now, game_.items()) / kPatchWidth;
  }

  uint64_t StateOf(const Moment& now) const {
    Digest digest;
    digest.Add(now.progress).Add(game_.Phase(grain_.radius)).Add((goal_.items & now.items).count());
    for (const Figure& figure : now.figures()) {
      // A run must not skip a bin, or it would miss the track of an earlier one.
      const float speed =
          std::max(std::round(std::fabs(figure.velocity.x) / kRunSpeed), 1.f) * kRunSpeed;
      digest.Add(figure.at.x, speed * grain_.stride * kPhysicsStep).Add(figure.at.y, 0.25f);
      digest.Add(figure.velocity, 1).Add(figure.right).Add(figure.canJump);
      digest.Add(figure.shining).Add(figure.hitSide);
    }
    return digest.value();
  }

  uint64_t PatchOf(const Moment& now, const Lead& lead) const {
    Digest digest;
    digest.Add(now.progress).Add((goal_.items & now.items).count());
    digest.Add(lead.footing[0].x, kPatchWidth);
    for (int i = 0; i < now.runnerCount; ++i)
      digest.Add(lead.footing[i].y, 1).Add(now.runners[i].right);
    return digest.value();
  }

  Patch* BestPatch() {
    const bool byAge = rollout_ % (goal_.Local() ? 4 : 2) == 0;
    // Every third try is stubborn: a hard place can take hundreds.
    const bool stubborn = rollout_ % 3 == 0;
    Patch* best = nullptr;
    float least = INFINITY;
    for (size_t i = 0; i < patches_.size(); ++i) {
      Patch& patch = patches_[i];
      if (patch.leads.empty()) continue;
      const float score = (byAge ? patches_.size() - i : patch.remoteness) +
                          (stubborn ? std::sqrt(patch.tries) : patch.tries) / 2.f +
                          patch.leads.top().rank * kRankWeight;
      if (score >= least) continue;
      least = score;
      best = &patch;
    }
    return best;
  }

  // Of the rollouts that found new ground, keeps the one that went farthest.
  void NoteAttempt(const Lead& lead, bool met) {
    const Moment& now = game_.now();
    for (const Lead& found : fresh_) {
      reached_ = reached_.value_or(Rect{found.footing[0], found.footing[0]})
                     .Joined({found.footing[0], found.footing[0]});
    }
    const float remoteness = patches_.empty() ? 0 : patches_.back().remoteness;
    if (!met && remoteness > leastRemoteness_) return;
    leastRemoteness_ = remoteness;
    result_ = {.found = met, .plan = UpTo(*lead.plan, now.step), .end = now};
    if (met) return;
    result_.report = fmt::format("her best attempt last stands at {} and {}",
                                 Describe(lead.footing[0]), game_.DescribeNow());
  }

  SearchResult Failure(bool exhausted) {
    const Rect reached = reached_.value_or(Rect{});
    result_.exhausted = exhausted;
    result_.report =
        fmt::format("{} after {} jumps; she has stood between {} and {}; {}",
                    exhausted ? "nothing is left to try" : "the effort is spent", rollout_ - 1,
                    Describe(reached.min), Describe(reached.max), result_.report);
    return result_;
  }

  Simulation& game_;
  const Goal& goal_;
  const SearchOptions& options_;
  const Grain grain_;
  Random random_;

  // The rollout that first came to each state.
  std::unordered_map<uint64_t, int> visited_;
  std::unordered_map<uint64_t, size_t> patchIndex_;
  // In the order of their finding.
  std::vector<Patch> patches_;
  SearchResult result_;
  std::optional<Rect> reached_;
  float leastRemoteness_ = INFINITY;

  // The rollout under way.
  int rollout_ = 0;
  std::vector<Lead> fresh_;
  std::unordered_set<size_t> passed_;
  int lastNewState_ = 0;
  int lastNewPatch_ = 0;
  float nearest_ = 0;
  // The one who is held up while the other runs on.
  std::optional<int> lastToStand_;
};

}  // namespace

SearchResult Search(Simulation& game, const Plan& plan, const Goal& goal,
                    const SearchOptions& options) {
  const Simulation::Checkpoint root = game.Save();
  const int64_t lastStep = game.stepsPlayed() + options.budget;
  SearchResult result;
  for (const Grain& grain : kPasses) {
    game.Restore(root);
    const bool exhaustedBefore = result.exhausted;
    SearchResult finer = Pass(game, goal, options, grain).Run(plan, lastStep);
    // A finer pass that is cut short has less to tell than the one before.
    if (finer.found || finer.exhausted || !exhaustedBefore) result = std::move(finer);
    if (result.found || game.stepsPlayed() > lastStep) break;
  }
  return result;
}

}  // namespace nivalune
