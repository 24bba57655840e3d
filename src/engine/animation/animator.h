#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class SpriteRenderer;

// Plays one clip at a time, chosen by named parameters or by Play. It begins with the clip added
// first, pauses while disabled, and begins afresh once its object has been hidden.
class Animator : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  float speed = 1;
  bool realTime = false;  // Ignores the time scale.
  // Takes the frames, for a widget. Without it they go to the first SpriteRenderer on the object
  // or below it.
  std::function<void(Sprite)> showFrame;
  // Reads ahead the frames of every clip, so that none holds up the frame that first shows it.
  // Without, only those of clips that it has played lately: for a figure with many small clips, of
  // which a stretch of a scene plays few.
  bool foreseesUnplayed = true;
  static constexpr double kLately = 20;

  Animator& AddClip(std::string name, Clip clip);
  // Plays the clip when the parameter takes that value; of several rules that hold, the first
  // counts. A value that no rule names changes nothing. A bool is 0 or 1.
  Animator& When(std::string parameter, int value, std::string clip);
  // A parameter that the figure's code reads, though no rule names it.
  Animator& Parameter(std::string parameter);
  Animator& OnTrigger(std::string trigger, std::string clip);
  // A trigger that figures of other kinds answer, and this one lets pass.
  Animator& IgnoresTrigger(std::string trigger);

  // Parameters that were never set are 0. A name that the figure does not declare, by a rule or
  // as a parameter, is a FatalError, and so is a trigger that it neither answers nor ignores.
  void SetInt(std::string_view parameter, int value);
  int GetInt(std::string_view parameter) const;
  void SetBool(std::string_view parameter, bool value) { SetInt(parameter, value); }
  void SetTrigger(std::string_view trigger);

  // From its start, even if it is playing already. An unknown name is a FatalError.
  void Play(std::string_view clip);
  std::string_view clipName() const { return current_ ? current_->first : std::string_view(); }
  float clipTime() const { return time_; }

  void OnDisable() override;

 private:
  friend class Animators;

  using NamedClip = std::pair<const std::string, Clip>;
  struct Rule {
    std::string parameter;
    int value;
    std::string clip;
  };

  void Step();
  void Rewind();
  void Begin(const NamedClip* clip);
  void FollowRules();
  bool PlayedLately(const NamedClip& clip) const;
  void Advance(float seconds);
  void Pose();
  [[noreturn]] void Unknown(std::string_view what, std::string_view name) const;

  std::map<std::string, Clip, std::less<>> clips_;
  std::map<std::string, int, std::less<>> parameters_;
  // An ignored trigger plays no clip.
  std::map<std::string, std::string, std::less<>> triggers_;
  std::vector<Rule> rules_;
  // When each clip last began, in game time.
  std::map<const NamedClip*, double> played_;
  Ref<SpriteRenderer> renderer_;
  const NamedClip* first_ = nullptr;
  const NamedClip* current_ = nullptr;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  unsigned plays_ = 0;  // Tells when an event has started another clip.
  int ruleInForce_ = -1;
  bool rulesStale_ = true;
  bool underWay_ = false;
};

}  // namespace nivalune
