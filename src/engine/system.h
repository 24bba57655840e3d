#pragma once

namespace nivalune {

// A part of the engine that lives as long as the game: drawing, physics, sound and the like.
// Engine::Get makes it on first use and from then on calls these hooks, listed in frame order.
class System {
 public:
  virtual ~System() = default;

  // After input is read: widget events, replies from the network.
  virtual void BeginFrame() {}
  // After the behaviours' physics steps.
  virtual void PhysicsStep() {}
  // After the frame's last physics step, also when it had none.
  virtual void AfterPhysics() {}
  // After the per-frame steps and the routines, before the late steps.
  virtual void Animate() {}
  // After the late steps.
  virtual void ReportVisibility() {}
  virtual void Draw() {}
  // The old scene is gone and the next is not yet built.
  virtual void SceneUnloaded() {}
};

}  // namespace nivalune
