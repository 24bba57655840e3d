/*
 * Drives sprite and curve animation: a system holds a list of the living animators and steps them
 * each frame. A step first lets changed parameters choose a clip, then moves time on, poses the
 * object, fires the events that are due, and loops or goes on to the next clip. Play, triggers,
 * rules and rewinding all start a clip through Begin, which resets the clock and counts the start,
 * so that a running step can notice it. Afterwards the system asks graphics to read ahead frames
 * that may soon be needed.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/failure.h"

namespace nivalune {

// Steps every animator once a frame, in the order of their making.
class Animators : public System {
 public:
  using NamedClip = Animator::NamedClip;

  void Animate() override {
    // By index: an event may make more.
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->Step();
    const Graphics& drawing = graphics();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (drawing.TurnToForesee(i)) ForeseeFrames(*all[i]);
    }
  }

  std::vector<Animator*> all;

 private:
  // Needs a renderer, which Pose looks up when it first has a frame to show there. Until then
  // nothing is read ahead.
  static void ForeseeFrames(const Animator& animator) {
    if (!animator.running() || !animator.renderer_ || !graphics().Near(*animator.renderer_)) return;
    const Texture* last = nullptr;
    for (const NamedClip& named : animator.clips_) {
      if (!animator.foreseesUnplayed && !animator.PlayedLately(named)) continue;
      for (const Sprite frame : named.second.frames) {
        // Skips empty frames and runs of frames on one texture, even across two clips. Only
        // neighbours are compared, so textures A, B, A are asked for three times.
        if (!frame || std::exchange(last, frame->texture) == frame->texture) continue;
        graphics().Foresee(frame, animator.renderer_->object());
      }
    }
  }
};

Animator::Animator() { engine().Get<Animators>().all.push_back(this); }

// The list holds bare pointers, so an animator must leave it before it dies.
Animator::~Animator() { std::erase(engine().Get<Animators>().all, this); }

// Pointers to map entries stay valid as more clips are added, which `first_`, `current_` and
// `played_` rely on. Adding a name again replaces the clip in the same entry.
Animator& Animator::AddClip(std::string name, Clip clip) {
  const NamedClip& added = *clips_.insert_or_assign(std::move(name), std::move(clip)).first;
  if (!first_) first_ = current_ = &added;
  return *this;
}

Animator& Animator::When(std::string parameter, int value, std::string clip) {
  // Declares the parameter at 0 but leaves a value that is already set.
  Parameter(parameter);
  rules_.push_back({std::move(parameter), value, std::move(clip)});
  rulesStale_ = true;
  return *this;
}

Animator& Animator::Parameter(std::string parameter) {
  parameters_.try_emplace(std::move(parameter), 0);
  return *this;
}

Animator& Animator::OnTrigger(std::string trigger, std::string clip) {
  triggers_[std::move(trigger)] = std::move(clip);
  return *this;
}

Animator& Animator::IgnoresTrigger(std::string trigger) {
  return OnTrigger(std::move(trigger), {});
}

void Animator::SetInt(std::string_view parameter, int value) {
  const auto found = parameters_.find(parameter);
  if (found == parameters_.end()) Unknown("parameter", parameter);
  // Setting the same value again does not wake the rules, so callers may do it every frame without
  // restarting a clip.
  if (std::exchange(found->second, value) != value) rulesStale_ = true;
}

int Animator::GetInt(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  if (found == parameters_.end()) Unknown("parameter", parameter);
  return found->second;
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto found = triggers_.find(trigger);
  if (found == triggers_.end()) Unknown("trigger", trigger);
  if (!found->second.empty()) Play(found->second);
}

void Animator::Unknown(std::string_view what, std::string_view name) const {
  throw FatalError("the animator of \"" + object().Path() + "\" has no " + std::string(what) + " " +
                   std::string(name));
}

void Animator::Play(std::string_view clip) {
  const auto found = clips_.find(clip);
  if (found == clips_.end()) Unknown("clip", clip);
  // Parameters set before this call must not undo it.
  FollowRules();
  Begin(&*found);
}

// Disabling alone keeps the place in the clip; a hidden object starts over.
void Animator::OnDisable() {
  if (!object().shown()) Rewind();
}

void Animator::Step() {
  if (!running()) {
    // Catches an object that was hidden after its animator had been disabled. Begin clears
    // `underWay_`, so this happens once and not every frame.
    if (underWay_ && !object().shown()) Rewind();
    return;
  }
  FollowRules();
  if (!current_) return;
  const Clock& clock = engine().clock;
  Advance((realTime ? clock.realDelta() : clock.delta()) * std::max(speed, 0.f));
}

// Forgetting the rule in force lets a rule that still holds choose its clip again at the next
// step.
void Animator::Rewind() {
  Begin(first_);
  ruleInForce_ = -1;
  rulesStale_ = true;
}

void Animator::Begin(const NamedClip* clip) {
  current_ = clip;
  time_ = 0;
  nextEvent_ = 0;
  underWay_ = false;
  ++plays_;
  played_[clip] = engine().clock.time();
}

bool Animator::PlayedLately(const NamedClip& clip) const {
  const auto played = played_.find(&clip);
  return played != played_.end() && engine().clock.time() - played->second <= kLately;
}

// A clip starts only when the first matching rule differs from the last one. If no rule matches,
// the current clip plays on, but the old rule is forgotten, so a return to its value starts its
// clip afresh. The flag is cleared first because Play calls back into this method.
void Animator::FollowRules() {
  if (!std::exchange(rulesStale_, false)) return;
  const auto rule = std::ranges::find_if(
      rules_, [this](const Rule& r) { return GetInt(r.parameter) == r.value; });
  const int index = rule == rules_.end() ? -1 : rule - rules_.begin();
  if (std::exchange(ruleInForce_, index) != index && index >= 0) Play(rule->clip);
}

void Animator::Advance(float seconds) {
  underWay_ = true;
  time_ += seconds;
  while (true) {
    const Clip& clip = current_->second;
    const float length = clip.Length();
    // The pose comes first, so that what an event changes stays changed.
    Pose();
    // Begin raises the count even when an event restarts the same clip. Then, or if the event
    // stopped the animator, the rest of this step must not run on old state.
    const unsigned play = plays_;
    while (nextEvent_ < clip.events.size() &&
           std::min(clip.events[nextEvent_].time, length) <= time_) {
      clip.events[nextEvent_++].call(object());
      if (plays_ != play || !running()) return;
    }
    // A clip of no length stops here, or the loop would never end; its `next` is not followed
    // either.
    if (time_ < length || length <= 0 || (!clip.loop && clip.next.empty())) return;

    // The overshoot is saved before Begin zeroes the clock. With a looping clip of 1 second and a
    // time of 2.5, two rounds are completed, each with its events, and the third pass poses at
    // 0.5.
    const float beyond = time_ - length;
    clip.next.empty() ? Begin(current_) : Play(clip.next);
    underWay_ = true;
    time_ = beyond;
  }
}

void Animator::Pose() {
  const Clip& clip = current_->second;
  const float length = clip.Length();
  // With no length there is nothing to clamp to, so a clip made of `pose` code alone gets a time
  // that keeps growing.
  const float time = length > 0 ? std::min(time_, length) : time_;
  if (!clip.frames.empty()) {
    if (showFrame) {
      showFrame(clip.FrameAt(time));
    } else {
      if (!renderer_) renderer_ = object().GetInChildren<SpriteRenderer>();
      if (renderer_) renderer_->sprite = clip.FrameAt(time);
    }
  }
  // Curves come after frames and `pose` comes last, so its code has the final word on a property
  // that both set.
  for (const Curve& curve : clip.curves) curve.Apply(object(), time);
  if (clip.pose) clip.pose(object(), time);
}

}  // namespace nivalune
