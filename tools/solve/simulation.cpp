/*
 * Drives a live game by plans of key presses and sums up its state in now_ after each advance.
 * Begin plays an opening, hooks the presses to the physics step and takes the first checkpoint;
 * from then on time moves only through Advance. A checkpoint pairs the game's memory with now_, so
 * the two are wound back together. Seek, Record and Restart begin from start_, which a leg moves
 * forward while goSign_ keeps the level's beginning.
 */
#include "solve/simulation.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_control.h"
#include "core/rules/marathon_modes.h"
#include "engine/graphics/particles.h"
#include "engine/physics/physics.h"
#include "engine/platform/failure.h"
#include "playtest/run_commands.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "runner/tags.h"
#include "runner/zorine2.h"
#include "scenes/run/level_map.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

constexpr uint64_t kSeed = 1;
constexpr double kLongestOpening = 120;
constexpr int kStepsBetweenMarks = 50;
constexpr size_t kMarksKept = 600;

std::unique_ptr<Playtest> NewGame(const LevelChoice& level, uint64_t seed) {
  auto playtest = std::make_unique<Playtest>(
      Options{.dataDir = level.dataDir, .seed = seed, .writeSaves = false});
  if (!level.file.empty()) ReplaceLevelFile(level.number, level.file);
  return playtest;
}

int MarathonModeOf(int level) {
  return level <= MarathonFinishLevel(kMaraModeHalf) ? kMaraModeHalf : kMaraModeCh4;
}

ItemSet ItemsTaken(const LeadRunner& lead) {
  ItemSet items;
  for (const int item : lead.levelItemsCollectedTemp) items.set(item);
  return items;
}

Figure FigureOf(const Runner& runner) {
  const bool second =
      &runner == Ichika::instance ? !runner.doDoubleJump : runner.canShine && !runner.doShine;
  return {
      .at = runner.Position(),
      .velocity = runner.rb->velocity,
      .right = runner.runningRight,
      .grounded = runner.grounded,
      .standing = runner.grounded && std::fabs(runner.rb->velocity.x) < 0.1f,
      .canJump = runner.grounded ? runner.teleportStatus != kTeleporting : runner.doJump && second,
      .shining = runner.doShine,
      .hitSide = runner.hitSideOfPlatform()};
}

// The final countdown has no time to spare, so a chase that falls this far behind is as good as
// lost.
bool Outrun(const LeadRunner& lead) {
  // Sideways the gap counts in both directions, but upward only. With the lead at (10, 2), a
  // villain at (16, 2) or (12, 8) has lost her, while one at (12, -9) has not.
  constexpr float kWidestGap = 5;
  const RunInfinity* infinity = RunInfinity::instance;
  return Gc().finalClockOn && infinity && infinity->object().shown() &&
         (std::fabs(infinity->Position().x - lead.Position().x) > kWidestGap ||
          infinity->Position().y > lead.Position().y + kWidestGap);
}

// Rain and sparks cost more than all the rules together, and change nothing.
void StopParticles(Object& object) {
  if (auto* particles = object.Get<ParticleEmitter>()) particles->SetEnabled(false);
  for (Object* child : object.children()) StopParticles(*child);
}

bool IsDeadly(const Collider& collider) {
  const std::string& tag = collider.object().tag;
  if (collider.trigger()) return tag == kTagDeathZone;
  return tag.starts_with("RunEnemy") || tag == kTagFireball || tag == kTagSpikedPlatform;
}

// The final level has no key: the way leads after the villain.
Vec2 AimOf(const LeadRunner& lead) {
  if (lead.level == kFinalLevel) {
    for (const Body* body : physics().bodies()) {
      if (body->object().tag == kTagInfinity) return body->Position();
    }
  }
  return RunManager::instance->key->WorldPosition();
}

}  // namespace

std::string Describe(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

int MarathonLevelBefore(int level) {
  const int mode = MarathonModeOf(level);
  for (int at = MarathonStartLevel(mode); at < MarathonFinishLevel(mode);) {
    // The exchange moves on to the next level and hands back the one just left. The start level is
    // passed over before the first test and so gives 0, while the finish level is still tested.
    const int before = std::exchange(at, MarathonLevelAfter(mode, at));
    if (at == level) return before;
  }
  return 0;
}

ItemSet PlayScript(const LevelChoice& level, const std::string& script, uint64_t seed) {
  const InGame inGame;
  const std::unique_ptr<Playtest> playtest = NewGame(level, seed);
  playtest->Run(script);
  if (!LeadRunner::present || !LeadRunner::present->gotKey ||
      LeadRunner::present->level != level.number) {
    throw FatalError("it does not end with this level's key");
  }
  return ItemsTaken(*LeadRunner::present);
}

Simulation::Simulation(const LevelChoice& level, Entry entry) {
  Begin(level, [&] {
    if (entry == Entry::kMarathon) return ChainFromLevelBefore(level.number);
    playtest_->Run(OpeningOf(level.number));
    RunToGoSign();
  });
}

Simulation::Simulation(const LevelChoice& level, const std::string& opening) {
  Begin(level, [&] {
    playtest_->Run(opening);
    RunToGoSign();
  });
}

void Simulation::Begin(const LevelChoice& level, const std::function<void()>& enter) {
  level_ = level.number;
  const Object* items = nullptr;
  {
    const InGame inGame;
    std::unique_ptr<Playtest> playtest = NewGame(level, kSeed);
    // The enter callback plays through playtest_, so this is set before it runs, while the
    // unique_ptr still owns the game and frees it if the callback throws.
    playtest_ = playtest.get();
    enter();
    StopParticles(engine().stage.scene());
    items = RunManager::instance->levelObject->Find(fmt::format("Items{}", level.number));
    // Set only once the opening is over, because the hook reads plan_, which is null until the
    // first Advance.
    engine().beforePhysicsStep = [this] {
      if (!LeadRunner::present) return;
      const int step = LeadRunner::present->StepsSinceGo();
      // A binary search finds the presses of this step, so a plan must be sorted by step. Several
      // presses may share one step.
      for (const Press& press : std::ranges::equal_range(*plan_, step, {}, &Press::step)) {
        PressJumpKey(press.key);
      }
    };
    playtest_ = playtest.release();
  }
  if (items) {
    for (const Object* item : items->children()) items_.push_back(item->WorldPosition());
  }
  if (items_.size() > ItemSet().size()) throw FatalError("the level has too many items");
  // The order matters: Save copies now_, which Observe fills, and it needs the rewinder.
  Observe();
  rewinder_.emplace();
  start_ = goSign_ = Save();
}

Simulation::~Simulation() {
  // The message of a failure in the game lies in the memory that would be wound back.
  if (std::uncaught_exceptions() > 0) return;
  Restore(start_);
  const InGame inGame;
  delete playtest_;
}

void Simulation::RunToGoSign() {
  const auto started = [] { return LeadRunner::present && LeadRunner::present->levelStarted; };
  if (!playtest_->RunUntil(started, kLongestOpening)) throw FatalError("the level never starts");
}

void Simulation::ChainFromLevelBefore(int level) {
  constexpr double kKeyHasSettled = 1;
  Gc().runningMarathon = true;
  Gc().marathonMode = MarathonModeOf(level);
  playtest_->Run(OpeningOf(MarathonLevelBefore(level)));
  RunToGoSign();
  LeadRunner& lead = *LeadRunner::present;
  // Held kinematic, so that forces do not carry her off while the key settles; she is put there
  // and let go after the wait.
  lead.rb->kinematic = true;
  playtest_->Wait(kKeyHasSettled);

  // As if she had run up to the key.
  lead.object().SetWorldPosition(AimOf(lead));
  lead.rb->kinematic = false;
  lead.moveSpeed = lead.originalMoveSpeed;
  lead.rb->velocity = {lead.moveSpeed, 0};
  lead.grounded = true;
  Gc().NextMarathonLevel();
}

void Simulation::Observe() {
  const LeadRunner* lead = LeadRunner::present;
  if (!lead) {
    now_.fate = Fate::kDead;
    return;
  }
  // A marathon has moved on, and counts its steps afresh.
  if (lead->level != level_) {
    // The extra step gives this moment an entry of its own in a trail, which is indexed by step;
    // otherwise the resize in Record would add nothing and the trail would end on a running
    // moment.
    ++now_.step;
    now_.fate = Fate::kKey;
    return;
  }
  now_.step = lead->StepsSinceGo();
  // Death is tested first, so a runner who dies with the key in hand counts as dead.
  now_.fate = lead->dead || Outrun(*lead) ? Fate::kDead
              : lead->gotKey              ? Fate::kKey
                                          : Fate::kRunning;
  now_.runners[0] = FigureOf(*lead);
  now_.runnerCount = Zorine2::instance ? 2 : 1;
  if (Zorine2::instance) now_.runners[1] = FigureOf(*Zorine2::instance);
  now_.items = ItemsTaken(*lead);
  if (!now_.running()) return;

  now_.aim = AimOf(*lead);
  now_.scriptRunning = lead->modeCo.running();
  const bool chase = lead->level == kFinalLevel;
  now_.hitsLeft = chase ? Ichika::kHitsToWin - Ichika::instance->infinityHits : 0;
  // Outside a leg, and in the last one, hitsLeftAfterLeg_ is 0 and this cannot hold, so the run
  // has to reach gotKey. With 1 set, the hit that brings hitsLeft from 2 to 1 ends the run.
  if (now_.hitsLeft > 0 && now_.hitsLeft <= hitsLeftAfterLeg_) now_.fate = Fate::kKey;
  now_.progress = Digest().Add(lead->canShine).Add(now_.hitsLeft).value();
  for (const Body* body : physics().bodies()) {
    // A box counts only while it lies still, so that a sliding one does not change progress at
    // each step. The digests are summed, which makes the order of the bodies irrelevant.
    const bool atRest = Dot(body->velocity, body->velocity) < 0.01f;
    if (atRest && body->object().tag == kTagBox)
      now_.progress += Digest().Add(body->Position(), 1).value();
  }
}

const Moment& Simulation::Advance(const Plan& plan) {
  const InGame inGame;
  // Only borrowed, for the hook to read. Frames run nowhere else after Begin, so each Advance
  // renews it before use.
  plan_ = &plan;
  const Clock& clock = engine().clock;
  const int64_t before = clock.physicsSteps();
  // With time stopped no frame would hold a physics step, and the loop below would not end.
  if (clock.timeScale <= 0) throw FatalError("time stands still");
  while (clock.physicsSteps() == before) playtest_->Frame();
  stepsPlayed_ += clock.physicsSteps() - before;
  Observe();
  return now_;
}

Simulation::Checkpoint Simulation::Save() {
  return std::make_shared<State>(State{rewinder_->Save(), now_});
}

void Simulation::Restore(const Checkpoint& checkpoint) {
  rewinder_->Restore(checkpoint->memory);
  now_ = checkpoint->moment;
}

void Simulation::Restart(uint64_t seed) {
  Restore(start_);
  engine().random = Random(seed);
}

void Simulation::Seek(const Plan& plan, int step) {
  // Takes the latest mark not beyond `step` whose presses so far match this plan's, since later
  // presses cannot have touched it. For step 130, marks at 50, 100 and 150 give 100 if the presses
  // agree, and about 30 steps are played. Without a match, play begins at start_.
  Checkpoint best = start_;
  for (const Mark& mark : marks_) {
    const int at = mark.checkpoint->moment.step;
    if (at > step || at <= best->moment.step) continue;
    const auto end = std::ranges::upper_bound(plan, at, {}, &Press::step);
    if (std::equal(plan.begin(), end, mark.plan.begin(), mark.plan.end())) best = mark.checkpoint;
  }
  Restore(best);
  for (int marked = now_.step; now_.step < step && now_.running();) {
    Advance(plan);
    if (now_.step < marked + kStepsBetweenMarks) continue;
    marked = now_.step;
    marks_.push_back({UpTo(plan, marked), Save()});
    if (marks_.size() > kMarksKept) marks_.pop_front();
  }
}

Trail Simulation::Record(const Plan& plan, int lastStep) {
  Restore(start_);
  // Entry s holds the moment at step s. Entries before the start repeat the first moment, and when
  // a frame takes two steps both get the moment at its end.
  Trail trail(now_.step + 1, now_);
  while (now_.running() && now_.step < lastStep) {
    Advance(plan);
    trail.resize(now_.step + 1, now_);
  }
  return trail;
}

// With three hits to take, leg 1 plays until two are left and then sets hitsLeftAfterLeg_ to 1.
// LeaveLegs comes first, since an older leg's limit would end the run too early.
void Simulation::EnterLeg(int leg, const Plan& plan) {
  LeaveLegs();
  while (now_.running() && now_.hitsLeft > legs() - leg) Advance(plan);
  start_ = Save();
  hitsLeftAfterLeg_ = legs() - leg - 1;
}

void Simulation::LeaveLegs() {
  hitsLeftAfterLeg_ = 0;
  // A mark saved within a leg may hold a fate of kKey that counts only there, so none outlives the
  // leg.
  marks_.clear();
  Restore(start_ = goSign_);
}

void Simulation::EnterNextLevel(const Plan& plan) {
  Restore(start_);
  while (now_.running()) Advance(plan);
  // Renewed before the Observe below, which would otherwise go on reporting the old level's key.
  level_ = LeadRunner::present->level;
  {
    const InGame inGame;
    StopParticles(engine().stage.scene());
  }
  items_.clear();
  marks_.clear();
  Observe();
  start_ = goSign_ = Save();
}

uint64_t Simulation::Phase(float radius) const {
  uint64_t phase = 0;
  for (const Body* body : physics().bodies()) {
    const Vec2 at = body->Position();
    if (body->object().tag == kTagPlayer || Distance(at, now_.lead().at) > radius) continue;
    const Vec2 heading = body->velocity;
    // Summed, so that the order of the bodies does not matter. A heading counts only as above 0.1
    // or not, so a body at rest and one moving left look alike.
    phase += Digest().Add(at, 0.4f).Add(heading.x > 0.1f).Add(heading.y > 0.1f).value();
  }
  return phase;
}

Simulation::Casualty Simulation::WhoDied() const {
  constexpr float kFallen = -4.5f;
  // A partner who leaves the view is put far away.
  constexpr float kTakenAway = 100;
  if (now_.runnerCount == 2 && now_.lead().at.x - now_.runners[1].at.x > kTakenAway) {
    return {1, "loses her partner"};
  }
  if (now_.lead().at.y < kFallen) return {0, "falls"};

  Casualty casualty{0, "dies"};
  // Only something less than 1 away is blamed, and the nearest wins; otherwise the lead simply
  // "dies". The gap runs from a runner's middle to the closest point of the box, and is 0 inside
  // it.
  float least = 1;
  for (const Collider* collider : physics().colliders()) {
    if (!IsDeadly(*collider)) continue;
    const Rect box = collider->WorldBounds();
    for (int i = 0; i < now_.runnerCount; ++i) {
      const Vec2 at = now_.runners[i].Middle();
      const float gap = Distance(
          at, {std::clamp(at.x, box.min.x, box.max.x), std::clamp(at.y, box.min.y, box.max.y)});
      if (gap >= least) continue;
      least = gap;
      casualty = {i,
                  (i == 0 ? "is killed by " : "loses her partner to ") + collider->object().name};
    }
  }
  return casualty;
}

std::string Simulation::DescribeNow() const {
  const std::string what = now_.fate == Fate::kKey    ? "takes the key"
                           : now_.fate == Fate::kDead ? WhoDied().how
                           : now_.lead().standing     ? "is stuck"
                                                      : "is still running";
  return fmt::format("{} at {}, step {}", what, Describe(now_.lead().at), now_.step);
}

}  // namespace nivalune
