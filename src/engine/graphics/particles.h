#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace nivalune {

// A number drawn evenly between two others, or a constant.
struct Spread {
  constexpr Spread(float constant = 0) : least(constant), most(constant) {}
  constexpr Spread(float least, float most) : least(least), most(most) {}
  float least;
  float most;
};

// What an emitter sends out. Lengths are in its object's space and times in game seconds.
struct ParticleStyle {
  enum class Shape { kBox, kEllipse, kRing };

  std::vector<Sprite> sprites;  // Each particle takes one.
  Spread rate = 0;              // Particles a second.
  int burst = 0;                // Particles at once, each time it is shown or played.
  int maxParticles = 1000;
  bool prewarm = false;  // Begins as if it had long been emitting.

  Shape shape = Shape::kBox;
  Vec2 area;  // The shape's full size; zero is a point.
  Spread life = 1;
  Spread direction = 90;  // Degrees anticlockwise from the right; it turns with the object.
  Spread speed = 0;
  Vec2 gravity;      // An acceleration, which in the world does not turn with the object.
  float drag = 0;    // How fast the starting speed dies away, per second.
  float sway = 0;    // How far it swings from side to side, as a petal does.
  Spread scale = 1;  // Of the picture's own size.
  Spread rotation = 0;
  Spread spin = 0;           // Degrees a second.
  bool alongMotion = false;  // The picture's top leads, as for streaks of rain.

  std::vector<Color> colors{kWhite};  // Each particle takes one.
  // Spread evenly from birth to death and blended; they multiply the particle's own.
  std::vector<Color> colorOverLife{kWhite};
  std::vector<float> scaleOverLife{1};
  bool additive = false;
  // Particles stay where they were born when the object moves on; otherwise they go with it.
  bool inWorld = true;
};

// Sends out particles from the moment it is shown. A particle's state follows from its age, and
// births are made up for when drawing, so an emitter that nobody sees costs nothing.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleStyle given = {}, int drawOrder = 0);

  ParticleStyle style;
  Color color = kWhite;

  void Play();
  // The particles under way live on.
  void Stop();
  void Burst(int count);
  // How many were alive when it was last drawn.
  std::size_t count() const { return particles_.size(); }

  void OnEnable() override { Play(); }
  void OnDisable() override;
  std::optional<Rect> LocalBounds() const override;
  void Draw(Painter& painter, const Affine& view) override;

 private:
  struct Particle {
    double birth;
    float life;
    Sprite sprite;
    Color color;
    Vec2 origin;
    Vec2 velocity;
    float scale;
    float rotation;
    float spin;
    float swayPhase;
  };
  struct PendingBurst {
    double time;
    int count;
    Affine from;
  };

  Affine BirthSpace() const;
  void CatchUp(double now);
  void Emit(double birth, double now, const Affine& from);
  Affine Placing(const Particle& particle, float age) const;

  std::vector<Particle> particles_;
  std::vector<PendingBurst> bursts_;
  double emittedUntil_ = 0;
  double stopTime_ = 0;
  double owed_ = 0;  // The fraction of a particle left over from earlier frames.
  double lastMoved_ = 0;
  Vec2 lastPlace_;
};

}  // namespace nivalune
