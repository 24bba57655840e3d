/*
 * Particles are made and aged only at draw time. Draw calls CatchUp, which drops the dead, births
 * the queued bursts and then the steady flow since the last draw; Emit adds each particle with its
 * dice already rolled, and Placing works out from its age alone where it is now. Play, Stop and
 * Burst only set time marks or queue work for that next draw. Births can therefore lie in the
 * past, and each is handled with its true age.
 */
#include "engine/graphics/particles.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/graphics/painter.h"

namespace nivalune {
namespace {

constexpr float kSwayRadiansPerSecond = 2.5f;

float Roll(Spread spread) { return engine().decoration.Float(spread.least, spread.most); }

template <class T>
T Sample(const std::vector<T>& stops, float fraction) {
  // The list needs at least one stop. Halfway through four stops gives place 1.5, an even blend of
  // stops 1 and 2. At fraction 1 the place is the last stop itself, and the min keeps its
  // neighbour in range.
  const float place = Clamp01(fraction) * (stops.size() - 1);
  const std::size_t before = place;
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

Vec2 PointIn(const ParticleStyle& style) {
  using Shape = ParticleStyle::Shape;
  if (style.shape == Shape::kBox) return style.area.Scaled({Roll({-.5f, .5f}), Roll({-.5f, .5f})});
  // The root spreads points evenly over the disc: a roll of 0.25 gives radius 0.5, within which a
  // quarter of the area lies. Without it they would crowd the centre.
  const float radius = style.shape == Shape::kRing ? 1 : std::sqrt(Roll({0, 1}));
  return style.area.Scaled(Direction(Roll({0, 360})) * radius / 2);
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle given, int drawOrder) : style(std::move(given)) {
  order = drawOrder;
}

void ParticleEmitter::Play() {
  // Starting one longest life in the past makes the first CatchUp fill in a whole generation of
  // every age.
  emittedUntil_ = engine().clock.time() - (style.prewarm ? style.life.most : 0);
  stopTime_ = std::numeric_limits<double>::infinity();
  Burst(style.burst);
}

// The earlier time wins, so a second call does not prolong the flow. Births due before the stop
// are still made at the next draw.
void ParticleEmitter::Stop() { stopTime_ = std::min(stopTime_, engine().clock.time()); }

void ParticleEmitter::Burst(int count) {
  const double now = engine().clock.time();
  // Only CatchUp empties the queue, so an emitter out of view would pile up bursts. Those whose
  // longest-lived particles would be dead by now are dropped here.
  std::erase_if(bursts_, [&](const PendingBurst& old) { return now - old.time > style.life.most; });
  // The birth space is kept with the burst because the object may have moved by the time it is
  // drawn.
  if (count > 0) bursts_.push_back({now, count, BirthSpace()});
}

void ParticleEmitter::OnDisable() {
  particles_.clear();
  bursts_.clear();
}

std::optional<Rect> ParticleEmitter::LocalBounds() const {
  const float life = style.life.most;
  // A trail may be in view though the emitter that left it is not.
  const bool trailing = !particles_.empty() && engine().clock.time() - lastMoved_ < life;
  // Particles left behind in the world can be anywhere along the object's path, so no bounds are
  // given.
  if (style.inWorld && (trailing || !bursts_.empty())) return std::nullopt;
  float picture = 0;
  for (const Sprite sprite : style.sprites)
    picture = std::max(picture, sprite.WorldSize().Length());
  // The furthest a particle can get from its birth. Speeds from -3 to 2 count as 3, since a
  // negative one flies backwards; drag is left out because it only shortens the flight. The
  // picture counts by its diagonal, which covers any rotation.
  const float reach = std::max(-style.speed.least, style.speed.most) * life +
                      style.gravity.Length() * life * life / 2 + style.sway +
                      picture * style.scale.most * std::ranges::max(style.scaleOverLife);
  return Rect::Around({}, style.area).Grown(reach);
}

void ParticleEmitter::Draw(Painter& painter, const Affine& view) {
  const double now = engine().clock.time();
  CatchUp(now);
  // Particles in the world were already placed there at birth, so the view alone applies. The
  // painter's transform is read before the loop, which overwrites it.
  const Affine toScreen = style.inWorld ? view : painter.transform();
  for (const Particle& particle : particles_) {
    const float age = now - particle.birth;
    const Color tint = color * particle.color * Sample(style.colorOverLife, age / particle.life);
    painter.SetTransform(toScreen * Placing(particle, age));
    painter.DrawSprite(particle.sprite, particle.sprite.AroundPivot(particle.sprite.WorldSize()),
                       {.color = tint, .additive = style.additive});
  }
}

Affine ParticleEmitter::BirthSpace() const {
  return style.inWorld ? object().DrawnMatrix() : Affine{};
}

void ParticleEmitter::CatchUp(double now) {
  // The dead go first, to free places under maxParticles for the births below.
  std::erase_if(particles_, [&](const Particle& old) { return now - old.birth >= old.life; });
  const Affine from = BirthSpace();
  if (std::exchange(lastPlace_, from.origin) != from.origin) lastMoved_ = now;

  for (const PendingBurst& burst : bursts_) {
    for (int i = 0; i < burst.count; ++i) Emit(burst.time, now, burst.from);
  }
  bursts_.clear();

  // Anything born longer ago than the longest life would be dead already, so a long time out of
  // view costs no more than one lifetime of births.
  const double begin = std::max(emittedUntil_, now - style.life.most);
  // Last drawn at 10, stopped at 11 and now at 12, this leaves a span of 1. At the next draw it is
  // negative and nothing more is born.
  const double span = std::min(now, stopTime_) - begin;
  emittedUntil_ = now;
  if (span <= 0) return;
  // At 30 a second and 60 frames a second each frame owes 0.5, so a particle comes every second
  // frame instead of never.
  owed_ += span * Roll(style.rate);
  const int births = static_cast<int>(owed_);
  owed_ -= births;
  // At random moments, so that a full emitter is not left with only its oldest.
  for (int i = 0; i < births; ++i) Emit(begin + span * Roll({0, 1}), now, from);
}

void ParticleEmitter::Emit(double birth, double now, const Affine& from) {
  const float life = Roll(style.life);
  // A late birth may have lived out its life before this draw. A full emitter turns newcomers away
  // and keeps the particles it has.
  if (now - birth >= life || style.sprites.empty() ||
      std::ssize(particles_) >= style.maxParticles) {
    return;
  }
  Random& random = engine().decoration;
  // The length of yAxis carries the object's scale into the world. For particles that go with the
  // object it is 1, and the transform in Draw scales them.
  particles_.push_back({
      .birth = birth,
      .life = life,
      .sprite = random.Pick(style.sprites),
      .color = random.Pick(style.colors),
      .origin = from.Point(PointIn(style)),
      .velocity = from.Vector(Direction(Roll(style.direction)) * Roll(style.speed)),
      .scale = Roll(style.scale) * from.yAxis.Length(),
      .rotation = Roll(style.rotation),
      .spin = Roll(style.spin),
      .swayPhase = Roll({0, 2 * kPi}),
  });
}

Affine ParticleEmitter::Placing(const Particle& particle, float age) const {
  // Speed decays exponentially, and the distance flown is its integral. With drag 2 at age 1, 0.14
  // of the speed is left and the particle has flown as far as 0.43 seconds at full speed. Zero
  // drag needs its own case, as the formula would divide by zero. Gravity is not damped.
  const float speedLeft = style.drag > 0 ? std::exp(-style.drag * age) : 1;
  const float flown = style.drag > 0 ? (1 - speedLeft) / style.drag : age;
  Vec2 place = particle.origin + particle.velocity * flown + style.gravity * (age * age / 2);
  if (style.sway != 0) {
    place.x += style.sway * std::sin(particle.swayPhase + age * kSwayRadiansPerSecond);
  }
  // The direction of travel is the derivative of the place above, without the sway. Otherwise 90
  // degrees makes a rotation of zero stand upright.
  Vec2 up = style.alongMotion ? (particle.velocity * speedLeft + style.gravity * age).Normalized()
                              : Direction(90 + particle.rotation + particle.spin * age);
  up *= particle.scale * Sample(style.scaleOverLife, age / particle.life);
  // The first axis is `up` turned a quarter clockwise: (0, 1) gives (1, 0).
  return {{up.y, -up.x}, up, place};
}

}  // namespace nivalune
