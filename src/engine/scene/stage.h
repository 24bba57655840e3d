#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace nivalune {

class Scheduler;

// Holds the active scene and the objects that outlive scenes, and calls their behaviours' steps.
class Stage {
 public:
  explicit Stage(Scheduler& routines);
  ~Stage();

  // `build` is given the scene's root.
  void AddScene(std::string name, Template build);
  bool HasScene(std::string_view name) const;
  // A request, met at the end of the frame; the last one holds. An unknown name is only reported.
  void LoadScene(std::string_view name);
  bool loadRequested() const { return requested_.has_value(); }
  // Empty before the first load.
  const std::string& sceneName() const { return scene_->name; }
  // While the old scene is torn down, nothing reports contacts or visibility.
  bool tearingDown() const { return tearingDown_; }

  Object& scene() const { return *scene_; }
  Object& lasting() const { return *lasting_; }

  // The first shown object, at any depth, with that name or path.
  Object* Find(std::string_view path) const;
  std::vector<Object*> FindTagged(std::string_view tag) const;
  // Calls `report` with every running behaviour.
  void TellAll(const std::function<void(Behaviour&)>& report) const;

 private:
  friend class Behaviour;
  friend class Engine;
  friend class Object;

  struct SceneEntry {
    std::string name;
    Template build;
  };

  void Enlist(Behaviour& behaviour);
  void Doom(Object& object) { doomed_.emplace_back(object); }

  void RunStartSteps();
  void RunPhysicsSteps() { RunSteps(Behaviour::kPhysics, &Behaviour::OnPhysicsStep); }
  void RunFrameSteps() { RunSteps(Behaviour::kFrame, &Behaviour::OnFrame); }
  void RunLateSteps() { RunSteps(Behaviour::kLate, &Behaviour::OnLateFrame); }
  void RunSteps(Behaviour::Step step, void (Behaviour::*call)());
  void DestroyDoomed();
  // Leaves an empty scene, and returns the one that was asked for.
  SceneEntry UnloadForRequest();
  void BuildScene(const SceneEntry& entry);
  void Retire(Object& object);
  void TearDown(std::unique_ptr<Object>& root);
  void TearDownAll();
  std::vector<Object*> ShownObjects() const;

  Scheduler& routines_;
  std::vector<SceneEntry> catalogue_;
  std::optional<std::string> requested_;
  std::unique_ptr<Object> lasting_;
  std::unique_ptr<Object> scene_;
  std::vector<Ref<Behaviour>> unstarted_;
  std::vector<Ref<Behaviour>> stepping_[Behaviour::kStepCount];
  std::vector<Ref<Object>> doomed_;
  bool tearingDown_ = false;
};

}  // namespace nivalune
