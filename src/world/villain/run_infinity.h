#pragma once

#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace nivalune {

class Animator;
class SpriteRenderer;

// The villain. She runs, jumps and turns at walls, but only when a level's script tells her to.
class RunInfinity : public Behaviour {
 public:
  static inline Ref<RunInfinity> instance;

  // Her animator's parameter, and its values.
  static constexpr char kActionParameter[] = "action";
  enum class Action { kIdle, kRun, kAttack, kJump, kFall, kLand };

  // Her drawing order, against the runners'.
  static constexpr int kBehind = 4;
  static constexpr int kInFront = 8;
  // The x at which she leaps off the castle, and the height from which she floats.
  static constexpr float kLeapPoint = 191;
  static constexpr float kFreeFall = 33;

  Ref<Body> rb;
  Ref<Animator> anim;
  Ref<SpriteRenderer> sprite;
  // Her weak spot, from her builder.
  Ref<Collider> heart;

  // Signed. A landing restores it from the unsigned `originalMoveSpeed`.
  float moveSpeed = 0;
  float originalMoveSpeed = 0;
  // Change it with Face.
  bool runningRight = true;
  // Waits for a step in which she is grounded.
  bool jumpRequest = false;
  bool grounded = false;
  bool attacking = false;

  Vec2 Position() const { return object().position; }
  // Neither changes the sign of `moveSpeed`.
  void Face(bool right);
  void TurnAround() { Face(!runningRight); }
  void StartRunning(float runSpeed);
  void Stop();
  void Attack();
  void BackToIdle();
  // The second half of a teleport: she fades in there, facing the other way.
  void AppearAt(Vec2 place);

  // Her flight through the final level: infinity_flight.cpp.
  void GoToBlock2Infinity();
  void GoToBlock3Infinity();
  void GoToBlock4Infinity();
  void LastLeapInfinity();

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

 private:
  float Forward() const { return runningRight ? 1 : -1; }
  void Show(Action action);
  void ShowGait() { Show(moveSpeed != 0 ? Action::kRun : Action::kIdle); }

  bool hitSideOfPlatform_ = false;
  bool wasFalling_ = false;
  // Steps for which the landing pose is still held.
  int landing_ = 0;
};

}  // namespace nivalune
