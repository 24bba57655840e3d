/*
 * Plays a level with a system of its own in the game, which takes notes at each physics step, and
 * hands back what it noted. The notes are wiped whenever a scene is unloaded.
 */
#include "levelshot/survey.h"

#include <fmt/format.h>

#include <map>

#include "engine/physics/physics.h"
#include "playtest/playtest.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

// Notes where the key starts and where the runners go.
class Surveyor : public System {
 public:
  Survey survey;

  // Only the last scene counts: the game may have opened on another level.
  void SceneUnloaded() override {
    survey = {};
    // Holds indices into survey.paths, so the two must be emptied together.
    pathOf_.clear();
  }

  void PhysicsStep() override {
    for (const Collider* collider : physics().colliders()) {
      const Object& object = collider->object();
      const bool key = object.tag == kTagKey || object.tag == kTagFakeKey;
      // Only the first sighting counts, so a key that moves later is still marked where it began.
      if (key && !survey.key) survey.key = object.WorldPosition();
    }
    for (const Body* body : physics().bodies()) {
      if (body->object().tag != kTagPlayer) continue;
      // For a new runner this stores the index that her path is about to get. For a known one it
      // changes nothing and finds the old index.
      const auto [path, fresh] = pathOf_.emplace(body->object().serial(), survey.paths.size());
      if (fresh) survey.paths.emplace_back();
      survey.paths[path->second].push_back(body->object().WorldPosition());
    }
  }

 private:
  std::map<uint64_t, size_t> pathOf_;
};

}  // namespace

Survey SurveyLevel(const Options& options, int level, const std::optional<std::string>& replay) {
  Playtest playtest(options);
  Survey& survey = playtest.game.Get<Surveyor>().survey;
  try {
    playtest.Run(replay.value_or(fmt::format("set selectedGirlID {}\nload Run\nwait 0.2", level)));
  } catch (const ScriptError& error) {
    // Whatever was noted before the script failed is kept.
    survey.failure = error.what();
  }
  return survey;
}

}  // namespace nivalune
