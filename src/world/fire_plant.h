#pragma once

#include "engine/scene/object.h"
#include "world/step_timer.h"

namespace nivalune {

class Animator;
class Body;

// Stands and spits fireballs. It is drawn facing left.
class RunEnemyPlant : public Behaviour {
 public:
  // Its animator's triggers, and its smoke's.
  static constexpr char kInhale[] = "inhale";
  static constexpr char kSpit[] = "spit";
  static constexpr char kPuffSmoke[] = "smokeplease";

  enum class AttackMode { always, sameLevel };

  // Seconds between shots; at 0 it never shoots.
  float attackInterval = 0;
  // Seconds before the first.
  float attackDelay = 0;
  float fireballSpeed = 0;
  bool facingRight = false;
  AttackMode attackMode = AttackMode::always;
  bool attacking = false;
  Template fireballPrefab;
  Ref<Animator> smokeAnim;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  void BeginAttack();
  void CheckPlayerPos();
  void FireFireball();
  Object& SpareFireball();

  StepTimer watch_;
  StepTimer fire_;
};

// Flies straight until it hits something or burns out. It is a child of its plant.
class RunFireball : public Behaviour {
 public:
  // Its animator's parameter.
  static constexpr char kExplode[] = "explode";

  // How far it can fly.
  float range = 0;

  void Launch(Vec2 velocity);
  void DisableFireball() { object().Hide(); }

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;

 private:
  void Explode();
  void PlayIfHeard(const std::string& sound) const;

  Ref<Body> rb_;
  float flown_ = 0;
  bool passed_ = false;
  StepTimer explosion_;
};

}  // namespace nivalune
