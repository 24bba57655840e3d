/*
 * Gives runners, items and sparks their pictures. DressRunner loads the clips for a heroine's
 * poses and adds RunnerLooks, which reads the animator's pose parameter once a frame and decides
 * which clip plays. Events at the end of some clips call back into Runner or Ichika, so the
 * pictures also move the rules on. Flourish makes short effects that destroy themselves when their
 * clip ends.
 */
#include "scenes/run/figures.h"

#include <algorithm>

#include "engine/engine.h"
#include "runner/flow/level_tables.h"
#include "runner/ichika.h"

namespace nivalune {
namespace {

struct PoseClip {
  Pose action;
  const char* name;
  float framesPerSecond;
  bool loop;
  bool airborne;
};

// The first entry is also what PoseFor falls back on. RunnerLooks keeps pointers to these entries
// from frame to frame, so they must stay where they are.
constexpr PoseClip kPoses[] = {
    {Pose::kStand, "stand", 6, true, false},   {Pose::kPush, "push", 10, true, false},
    {Pose::kRun, "run", 16, true, false},      {Pose::kJump, "jump", 8, false, true},
    {Pose::kFall, "fall", 12, true, true},     {Pose::kFastFall, "plummet", 14, true, true},
    {Pose::kBounce, "bounce", 8, false, true}, {Pose::kKey, "key", 6, true, false},
    {Pose::kVSign, "victory", 7, true, false}, {Pose::kDead, "dead", 6, true, false},
    {Pose::kRide, "ride", 10, true, false},
};
constexpr PoseClip kZorineReady{Pose::kPartnerStance, "ready", 6, true, false};
constexpr PoseClip kIchikaRoll{Pose::kRoll, "roll", 20, true, true};

constexpr float kLandingRate = 16;
constexpr float kWadingSpeed = 0.5f;
constexpr float kDustPeriod = 0.25f;

std::string Folder(Heroine who) { return who == Heroine::kZorine ? "Zorine/" : "Ichika/"; }

// Chooses the clip once a frame. The rules change "action" every step, and would cut a landing
// short before it had been seen.
class RunnerLooks : public Behaviour {
 public:
  RunnerLooks(Animator& animator, const PoseClip& own) : animator_(animator), own_(own) {}

  // Forgets the last pose, so that a runner who was disabled in the air does not play a landing on
  // her return.
  void OnEnable() override { shown_ = nullptr; }

  void OnFrame() override {
    const PoseClip& pose = PoseFor(Pose(animator_->GetInt(kPoseParameter)));
    const PoseClip* before = std::exchange(shown_, &pose);
    const bool onFoot = pose.action == Pose::kStand || pose.action == Pose::kRun;
    // Going from an airborne pose to standing or running starts a landing, which the following
    // frames leave alone until its clip is over. Another pose, such as a push or a jump, cuts it
    // short.
    if (before && before->airborne && onFoot) return Land(before == &kIchikaRoll);
    if (onFoot && Landing()) return;

    const bool running = pose.action == Pose::kRun;
    // An exact comparison: whatever slows a wading runner must set the speed to just kWadingSpeed.
    const bool wading = running && animator_->speed == kWadingSpeed;
    const std::string_view clip = wading ? "wade" : pose.name;
    if (animator_->clipName() != clip) animator_->Play(clip);
    if (running && !wading) KickUpDust();
  }

 private:
  const PoseClip& PoseFor(Pose action) const {
    // Both actions give the same clip, so that Ichika's double jump flows into her roll without
    // starting again.
    if (action == Pose::kDoubleJump || action == Pose::kRoll) return own_;
    const auto* found = std::ranges::find(kPoses, action, &PoseClip::action);
    // What is left are the landings.
    return found == std::end(kPoses) ? kPoses[0] : *found;
  }

  bool Landing() const {
    const std::string_view clip = animator_->clipName();
    return clip == "land" || clip == "touchDown";
  }

  void Land(bool rolled) {
    animator_->Play(rolled ? "touchDown" : "land");
    Flourish(object(), object().WorldPosition(), "Prop/dust");
  }

  void KickUpDust() {
    // Time runs at the pace of her clip: at speed 2 a puff comes every 0.125 seconds instead of
    // every 0.25.
    sinceDust_ += engine().clock.delta() * animator_->speed;
    if (sinceDust_ < kDustPeriod) return;
    sinceDust_ = 0;
    Flourish(object(), object().WorldMatrix().Point({-0.15f, 0}), "Prop/dust", 0.55f);
  }

  Ref<Animator> animator_;
  const PoseClip& own_;
  const PoseClip* shown_ = nullptr;
  float sinceDust_ = 0;
};

Clip ClipOf(const std::string& folder, const PoseClip& pose) {
  Clip clip = Cycle(folder + pose.name, pose.framesPerSecond);
  clip.loop = pose.loop;
  if (pose.action == Pose::kStand) {
    // The last picture is the blink: once in three breaths.
    const std::vector<Sprite> breath(clip.frames.begin(), clip.frames.end() - 1);
    // With pictures 0 1 2 and the blink 3, the swap and the pop leave 3 1 2, and two breaths then
    // go in front: 0 1 2 0 1 2 3 1 2.
    std::swap(clip.frames.front(), clip.frames.back());
    clip.frames.pop_back();
    for (int i = 0; i < 2; ++i)
      clip.frames.insert(clip.frames.begin(), breath.begin(), breath.end());
  } else if (pose.action == Pose::kKey) {
    // She also holds this pose for the bow, and then it must last.
    clip.events = {{ClipEvent::kAtEnd, [](Object& object) {
                      // Get and not Need, because a figure may be dressed without a Runner.
                      Runner* runner = object.Get<Runner>();
                      if (runner && runner->gotKey) runner->DoV();
                    }}};
  } else if (pose.action == Pose::kRoll) {
    // The double jump is the first turn of it.
    clip.events = {{ClipEvent::kAtEnd, [](Object& object) {
                      auto& ichika = object.Need<Ichika>();
                      // The clip loops, so this runs after every turn, and does nothing once the
                      // action is kRoll.
                      if (Pose(ichika.anim->GetInt(kPoseParameter)) == Pose::kDoubleJump)
                        ichika.DoRoll();
                    }}};
  }
  return clip;
}

Clip Landing(const std::string& stem) {
  Clip clip = Cycle(stem, kLandingRate);
  // If she is not running by then, RunnerLooks changes to the right clip at its next frame.
  clip.next = "run";
  return clip;
}

}  // namespace

Clip Cycle(std::string_view stem, float framesPerSecond) {
  return {.frames = SpriteFrames(stem), .framesPerSecond = framesPerSecond};
}

Animator& Animate(Object& object, std::string_view stem, float framesPerSecond, int order) {
  Clip clip = Cycle(stem, framesPerSecond);
  object.Add<SpriteRenderer>(clip.FrameAt(0), order);
  return object.Add<Animator>().AddClip("idle", std::move(clip));
}

void Flourish(Object& neighbour, Vec2 at, std::string_view stem, float scale) {
  // At the top of the scene: the neighbour may move on, and items are counted by their parent.
  Object* top = &neighbour;
  while (top->parent()) top = top->parent();
  // The lambda borrows the arguments by reference, so it has to run before Flourish returns.
  top->Spawn("Flourish", [&](Object& object) {
    object.SetWorldPosition(at);
    object.scale = {scale, scale};
    Clip clip = Cycle(stem, 18);
    clip.loop = false;
    clip.events = {{ClipEvent::kAtEnd, [](Object& spent) { spent.Destroy(); }}};
    object.Add<SpriteRenderer>(clip.FrameAt(0), kOrderSparks);
    object.Add<Animator>().AddClip("once", std::move(clip));
  });
}

void DressRunner(Object& object, Heroine who, int order) {
  const std::string folder = Folder(who);
  const PoseClip& own = who == Heroine::kZorine ? kZorineReady : kIchikaRoll;
  object.Add<SpriteRenderer>(folder + "stand0", order);
  Animator& animator = object.Add<Animator>().Parameter(kPoseParameter);
  // Most levels want only some of her movements, each on a small page of its own.
  animator.foreseesUnplayed = false;
  for (const PoseClip& pose : kPoses) animator.AddClip(pose.name, ClipOf(folder, pose));
  animator.AddClip(own.name, ClipOf(folder, own))
      .AddClip("wade", Cycle(folder + "wade", 16))
      .AddClip("land", Landing(folder + "land"));
  // Land asks for this clip only after kIchikaRoll, which is never Zorine's own, so she can do
  // without it.
  if (who == Heroine::kIchika) animator.AddClip("touchDown", Landing(folder + "touchDown"));
  object.Add<RunnerLooks>(animator, own);
}

void DressAngel(Object& object, Heroine who, int order) {
  Animate(object, Folder(who) + "angel", 8, order);
}

void DressKey(Object& object, int level) {
  object.Add<SpriteRenderer>(KeyPictureOf(level), kOrderItem);
  // The glow is a child with its own animator, one order lower so that it shines behind the key.
  Animate(object.AddChild("Glow", {0, 0.4f}), "Prop/keyGlow", 8, kOrderItem - 1);
}

void DressBow(Object& object, int order) { object.Add<SpriteRenderer>("Prop/bow", order); }

}  // namespace nivalune
