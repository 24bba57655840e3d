#pragma once

#include <span>

#include "engine/input/key.h"
#include "engine/physics/body.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/object.h"

namespace nivalune {

class Animator;
class LeadRunner;
class SpriteRenderer;
enum class Sound;

// A runner's animator parameter, and its values.
inline constexpr char kPoseParameter[] = "action";
enum class Pose {
  kPush = -1,
  kStand,
  kRun,
  kJump,
  kFall,
  kFastFall,
  kLand,
  kBounce,
  kKey,
  kVSign,
  kDead,
  kRide,
  kDoubleJump,
  kRoll,
  kDoubleJumpLanding,
  kPartnerStance = kDoubleJump,
};

enum class Pickup { kCoin, kGem, kLife };

// A runner's `teleportStatus`: in two levels she arrives on the dragon by teleport.
inline constexpr int kNotTeleported = 0;
inline constexpr int kTeleporting = 1;
inline constexpr int kTeleported = 2;

inline constexpr float kRunSpeed = 2.2f;

// What the three runners share. She runs by herself, turns at walls and stands while she is
// blocked; the only input is a jump. She decides the outcome of everything she touches.
class Runner : public Behaviour {
 public:
  // Found on her object when she is created.
  Ref<Body> rb;
  Ref<Collider> playerCol;
  Ref<Animator> anim;
  Ref<SpriteRenderer> sprite;
  // From her builder: hidden, with a kinematic body.
  Ref<Object> angel;

  int level = 0;
  // Signed; 0 while she stands. She resumes at the unsigned `originalMoveSpeed`.
  float moveSpeed = 0;
  float originalMoveSpeed = kRunSpeed;
  float originalAnimSpeed = 1;
  // Sinking faster than this counts as falling, and she can no longer jump.
  float maxFallSpeed = -1.2f;
  // Change it with Face.
  bool runningRight = true;
  bool grounded = false;
  bool dead = false;
  bool gotKey = false;
  // In a jump that began on the ground, and what its second press has started.
  bool doJump = false;
  bool doShine = false;
  bool doDoubleJump = false;
  bool canShine = false;
  int teleportStatus = kNotTeleported;

  // For the next physics step.
  bool doJumpRequest = false;
  bool stopRequest = false;

  Vec2 Position() const { return object().WorldPosition(); }
  // She has jumped into the side of something, and will drop straight down.
  bool hitSideOfPlatform() const { return hitSideOfPlatform_; }
  // Turns her figure too; `moveSpeed` stays as it is.
  void Face(bool right);
  // Ends all motion at once, without blocking her.
  void Halt();
  void SetPose(Pose pose);
  void DoV() { SetPose(Pose::kVSign); }

  // The keys and buttons that make her jump on a desktop.
  virtual std::span<const Key> JumpKeys() const = 0;

  // A second of passing through enemies and breaking what she touches.
  void Shine();
  void EndShine();

  // Death by contact: she sinks and her angel rises. Nothing if she is dead or holds the key.
  void HitEnemy();
  // Clears the level. Nothing if she is dead or holds it already.
  void GotKey();

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  static constexpr float kJumpForce = 7;
  // The lowest ground of any level.
  static constexpr float kLevelFloor = -4;

  // Where the three differ.
  virtual LeadRunner& Lead() = 0;
  virtual bool TouchedToJump() const;
  virtual void SecondJump();
  virtual LayerMask ShinePasses() const;
  virtual void RideOnDragon() = 0;
  virtual void Take(Pickup kind, Object& item);
  // A solid or a trigger that the shared tables do not know.
  virtual void TouchedOther(Object&) {}
  virtual void EnteredOther(Object&) {}
  // Her key contact, just before GotKey.
  virtual void KeyTouched() {}
  // The consequences, once she stands with the key or lies dead.
  virtual void Cleared() = 0;
  virtual void Died() = 0;
  // Each step in which she is under way.
  virtual void CheckView() = 0;

  // Death without the sinking and the angel.
  void Die();
  void Launch(Pose pose);
  void ArriveOnDragon();
  // On a screen that is split between two runners.
  static bool TouchedHalf(bool right);
  bool Finished() const { return dead || gotKey; }
  bool FellOutOfLevel() const;

 private:
  float Heading() const { return runningRight ? 1 : -1; }
  void Resume() { moveSpeed = originalMoveSpeed * Heading(); }

  // runner_movement.cpp
  void StopCompletely();
  void NoteFalling();
  void BounceIfAsked(bool& request, float force, Sound sound);
  void RunOnGround();
  void MoveInAir();
  Routine ShineForASecond();
  void SetShining(bool shining);

  // runner_surfaces.cpp
  static bool IsPlatform(const Object& other);
  bool Ahead(const Contact& contact) const;
  bool Behind(const Contact& contact) const;
  void MeetPlatform(const Contact& contact);
  void MeetWall(const Contact& contact);
  void Ground();
  void Land();
  void PoseAfterContact();
  void RestOnPlatform(const Contact& contact);
  void LandIfCarried();
  void ResumeIfFree();
  bool PlatformsOrWallsInFrontOfMe() const;

  // runner_contacts.cpp
  bool MeetEnemy(const Contact& contact);
  void MeetDragon(const Contact& contact);
  bool CaughtUpWhileFalling(const Contact& contact) const;
  void MeetKey(Object& key);
  void Pop(Object& victim, Sound sound);

  bool hitUnder_ = false;
  bool hitSideOfPlatform_ = false;
  bool hitSideOfWall_ = false;
  bool doBounceRequest_ = false;
  bool doBigBounceRequest_ = false;
  bool justLandedOnBox_ = false;
  bool wasFalling_ = false;
  bool pushingBox_ = false;
  // Resting contacts in which she was held up, and steps without vertical motion.
  int framesStopped_ = 0;
  int framesStoppedY_ = 0;
  // Resting contacts with something beneath her since she was last on the ground.
  int framesCarried_ = 0;
  RoutineHandle shineCo_;
};

// The level's runners, the lead first.
std::vector<Runner*> RunnersPresent();

}  // namespace nivalune
