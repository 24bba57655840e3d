#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

namespace nivalune {

// What a suspended routine waits for.
struct Wait {
  enum class Kind { kGameTime, kRealTime, kPhysicsStep, kEndOfFrame, kCondition };

  Kind kind = Kind::kGameTime;
  double seconds = 0;
  bool (*holds)(void* condition) = nullptr;
  void* condition = nullptr;

  bool await_ready() const { return false; }
  // Hands the wait to the routine that is running.
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

// A wait in time always lasts until the next frame at least.
constexpr Wait Seconds(double seconds) { return {Wait::Kind::kGameTime, seconds}; }
constexpr Wait RealSeconds(double seconds) { return {Wait::Kind::kRealTime, seconds}; }
constexpr Wait NextFrame() { return {Wait::Kind::kRealTime, 0}; }
// Ends after the next physics step's contact reports.
constexpr Wait NextPhysicsStep() { return {Wait::Kind::kPhysicsStep}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }

// Tests the condition at once and then every frame.
template <class Condition>
class [[nodiscard]] Until {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "g++ 12 destroys a temporary lambda's captures twice: capture by reference");

 public:
  explicit Until(Condition condition) : condition_(condition) {}

  bool await_ready() { return static_cast<bool>(condition_()); }
  void await_suspend(std::coroutine_handle<> waiting) {
    const auto holds = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
    Wait{Wait::Kind::kCondition, 0, holds, this}.await_suspend(waiting);
  }
  void await_resume() const {}

 private:
  Condition condition_;
};

// A timed sequence. It does nothing until a behaviour starts it or another routine awaits it.
// Its parameters must outlive it, so take texts and records by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
        return done.promise().caller;
      }
    };

    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

struct RunningRoutine;

// Stops or watches a routine that was started. An empty or finished one is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool running() const;
  // A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  friend class Scheduler;
  std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace nivalune
