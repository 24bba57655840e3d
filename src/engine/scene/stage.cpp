/*
 * Holds two trees, the current scene and the lasting objects, and takes their behaviours through
 * their steps. Enabling enlists a behaviour, RunStartSteps starts it once, and RunSteps calls it
 * while it runs. Destruction and scene loads are only noted when asked for; DestroyDoomed and
 * UnloadForRequest carry them out, and both sweep the routines, so neither may be called from
 * inside one.
 */
#include "engine/scene/stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/failure.h"
#include "engine/routine/scheduler.h"

namespace nivalune {
namespace {

void CollectShown(const Object& parent, std::vector<Object*>& found) {
  for (Object* child : parent.children()) {
    // Nothing below a hidden object is shown, so its branch is skipped.
    if (!child->shown()) continue;
    found.push_back(child);
    CollectShown(*child, found);
  }
}

Object* FindShown(const Object& parent, std::string_view path) {
  if (Object* found = parent.Find(path); found && found->shown()) return found;
  for (Object* child : parent.children()) {
    if (!child->shown() || child->doomed()) continue;
    // Catches a shown child behind a hidden namesake, which is the one that Find returned.
    if (child->name == path) return child;
    if (Object* found = FindShown(*child, path)) return found;
  }
  return nullptr;
}

}  // namespace

Stage::Stage(Scheduler& routines)
    : routines_(routines), lasting_(new Object("", nullptr)), scene_(new Object("", nullptr)) {}

Stage::~Stage() = default;

void Stage::AddScene(std::string name, Template build) {
  // A scene added under a known name replaces the old entry.
  std::erase_if(catalogue_, [&](const SceneEntry& entry) { return entry.name == name; });
  catalogue_.push_back({std::move(name), std::move(build)});
}

bool Stage::HasScene(std::string_view name) const {
  return std::ranges::count(catalogue_, name, &SceneEntry::name) > 0;
}

void Stage::LoadScene(std::string_view name) {
  if (!HasScene(name)) return Warn(fmt::format("there is no scene \"{}\"", name));
  // A later request before the unload replaces this one.
  requested_ = name;
}

Object* Stage::Find(std::string_view path) const {
  Object* found = FindShown(*scene_, path);
  return found ? found : FindShown(*lasting_, path);
}

std::vector<Object*> Stage::FindTagged(std::string_view tag) const {
  std::vector<Object*> found = ShownObjects();
  std::erase_if(found, [&](const Object* object) { return object->tag != tag; });
  return found;
}

void Stage::TellAll(const std::function<void(Behaviour&)>& report) const {
  for (Object* object : ShownObjects()) object->Tell(report);
}

std::vector<Object*> Stage::ShownObjects() const {
  std::vector<Object*> found;
  CollectShown(*lasting_, found);
  CollectShown(*scene_, found);
  return found;
}

void Stage::Enlist(Behaviour& behaviour) {
  if (!behaviour.started_) unstarted_.emplace_back(behaviour);
  for (unsigned step = 0; step < Behaviour::kStepCount; ++step) {
    // The shift binds first, so this tests one bit: wanted 0b101 with listed 0b001 adds only step
    // 2. A behaviour switched off and on between passes is thus not listed twice.
    if (behaviour.wantedSteps_ & ~behaviour.listedSteps_ & 1u << step) {
      stepping_[step].emplace_back(behaviour);
    }
  }
  behaviour.listedSteps_ = behaviour.wantedSteps_;
}

void Stage::RunStartSteps() {
  // By index: a start step may show more objects, which start in this pass too.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Behaviour* behaviour = unstarted_[i];
    // One that is not running now is skipped, and Enlist queues it again when it is next enabled.
    if (behaviour && behaviour->running_ && !std::exchange(behaviour->started_, true)) {
      behaviour->OnStart();
    }
  }
  unstarted_.clear();
}

void Stage::RunSteps(Behaviour::Step step, void (Behaviour::*call)()) {
  std::vector<Ref<Behaviour>>& list = stepping_[step];
  std::erase_if(list, [step](const Ref<Behaviour>& behaviour) {
    // Clearing the bit lets Enlist add it again later.
    if (behaviour && !behaviour->running_) behaviour->listedSteps_ &= ~(1u << step);
    return !behaviour || !behaviour->running_;
  });
  // Behaviours enlisted during the pass wait for the next one.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour& behaviour = *list[i];
    if (behaviour.running_ && behaviour.started_) (behaviour.*call)();
  }
}

void Stage::Retire(Object& object) {
  // Holding hides the whole branch, so its disable steps run before its destroy steps.
  object.held_ = true;
  object.RefreshShown();
  object.RunDestroySteps();
}

void Stage::DestroyDoomed() {
  // By index, so that objects added to the list by these steps are retired in this pass too.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i]) Retire(*object);
  }
  // Routines go before the objects that their locals refer to.
  routines_.Sweep();
  for (const Ref<Object>& object : std::exchange(doomed_, {})) {
    // Absent if it was already deleted along with a doomed ancestor.
    if (!object) continue;
    std::erase(object->parent_->children_, object.get());
    delete object.get();
  }
}

void Stage::TearDown(std::unique_ptr<Object>& root) {
  tearingDown_ = true;
  Retire(*root);
  routines_.Sweep();
  // Deleted on return, when the new empty root is already in place for destructors that look at
  // the tree.
  const std::unique_ptr<Object> old(root.release());
  root.reset(new Object("", nullptr));
}

void Stage::TearDownAll() {
  TearDown(scene_);
  TearDown(lasting_);
}

Stage::SceneEntry Stage::UnloadForRequest() {
  // Needs a pending request. It is taken out first, so one made during the teardown stays for the
  // next call.
  const std::string name = *std::exchange(requested_, std::nullopt);
  TearDown(scene_);
  tearingDown_ = false;
  return *std::ranges::find(catalogue_, name, &SceneEntry::name);
}

void Stage::BuildScene(const SceneEntry& entry) {
  scene_->name = entry.name;
  scene_->Build(entry.build);
  // Running behaviours of lasting objects are told too.
  TellAll([&](Behaviour& behaviour) { behaviour.OnSceneLoaded(entry.name); });
}

}  // namespace nivalune
