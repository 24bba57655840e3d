#include "engine/engine.h"

#include "engine/platform/failure.h"

namespace nivalune {
namespace {

uint64_t SeedOf(const Options& options) {
  return options.seed ? *options.seed : static_cast<uint64_t>(SystemNow().ticks);
}

std::optional<DateTime> SimulatedStart(const Options& options) {
  if (!options.headless) return std::nullopt;
  return SystemNow();
}

}  // namespace

Engine::Engine(Options given)
    : options(WithDefaultFolders(std::move(given))),
      screen(options.size.value_or(ScreenSize{})),
      clock(SimulatedStart(options)),
      random(SeedOf(options)),
      decoration(~SeedOf(options)) {
  if (current_) throw FatalError("a game is already running in this process");
  current_ = this;
}

Engine::~Engine() {
  stage.TearDownAll();
  while (!systems_.empty()) systems_.pop_back();
  current_ = nullptr;
}

void Engine::Frame(double realSeconds) {
  clock.BeginFrame(realSeconds);
  input.BeginFrame();
  RunSystems(&System::BeginFrame);
  stage.RunStartSteps();

  while (clock.TakePhysicsStep()) PhysicsStep();
  RunSystems(&System::AfterPhysics);

  stage.RunFrameSteps();
  routines.ResumeDue(Scheduler::Moment::kFrame);
  // What was shown in this frame is set up before it is first drawn.
  stage.RunStartSteps();
  RunSystems(&System::Animate);
  stage.RunLateSteps();

  RunSystems(&System::ReportVisibility);
  RunSystems(&System::Draw);

  routines.ResumeDue(Scheduler::Moment::kEndOfFrame);
  stage.DestroyDoomed();
  if (stage.loadRequested()) {
    const Stage::SceneEntry next = stage.UnloadForRequest();
    RunSystems(&System::SceneUnloaded);
    stage.BuildScene(next);
  }
}

void Engine::PhysicsStep() {
  if (beforePhysicsStep) beforePhysicsStep();
  stage.RunPhysicsSteps();
  RunSystems(&System::PhysicsStep);
  routines.ResumeDue(Scheduler::Moment::kAfterPhysicsStep);
  // What a contact has shown joins the very next step, whatever the frame rate.
  stage.RunStartSteps();
}

size_t Engine::NewSlot() {
  static size_t count = 0;
  return count++;
}

void Engine::Install(size_t slot, System* system) {
  systems_.emplace_back(system);
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = system;
}

void Engine::RunSystems(void (System::*hook)()) {
  // By index: a hook may be the first to use another system.
  for (size_t i = 0; i < systems_.size(); ++i) (*systems_[i].*hook)();
}

}  // namespace nivalune
