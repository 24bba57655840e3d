#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/options.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/system.h"
#include "engine/time/clock.h"

namespace nivalune {

// One game: its clocks, input, scenes and systems. A process holds one at a time, and nothing of
// it is left when it goes.
class Engine {
 public:
  explicit Engine(Options given);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const Options options;
  // The picture's size in pixels.
  ScreenSize screen;
  Clock clock;
  // For the rules of the game.
  Random random;
  // For particles and other looks, so that they never change how a game plays out.
  Random decoration;
  Input input;
  Scheduler routines{clock};
  Stage stage{routines};

  // Lets a script act at an exact physics step.
  std::function<void()> beforePhysicsStep;

  // Runs one frame that is this many real seconds long.
  void Frame(double realSeconds);

  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  // The game's one system of that type, made on first use. Systems outlive all objects and go in
  // the reverse order of their making.
  template <std::derived_from<System> T>
  T& Get() {
    static const size_t slot = NewSlot();
    if (slot >= slots_.size() || !slots_[slot]) Install(slot, new T);
    return static_cast<T&>(*slots_[slot]);
  }

 private:
  friend Engine& engine();

  static size_t NewSlot();
  void Install(size_t slot, System* system);
  void RunSystems(void (System::*hook)());
  void PhysicsStep();

  static inline Engine* current_ = nullptr;
  std::vector<System*> slots_;
  std::vector<std::unique_ptr<System>> systems_;
  bool quitting_ = false;
};

// The game that is running.
inline Engine& engine() { return *Engine::current_; }

}  // namespace nivalune
