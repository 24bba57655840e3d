/*
 * Poses widgets as functions of time and builds moving scenery from them. Moves is the base: it
 * attaches a Motion that calls a pose function when the widget is enabled and again in each frame.
 * Bobs, Arrives and Crosses capture the widget's position when they are called, so place a widget
 * first and add its motion afterwards. The scenery functions below add pictures and hand them to
 * these motions, and the twinkles and petals draw their random values from engine().decoration.
 */
#include "scenes/frontend/staging.h"

#include "core/effects/scrolling_object.h"
#include "engine/engine.h"

namespace nivalune {

namespace {

constexpr float kSkySweep = 120;
constexpr float kSkySweepSeconds = 40;
// The tallest and widest that a canvas usually gets.
constexpr Vec2 kStage{960, 1600};
constexpr Color kPetalPink = Color::Hex(0xFFC4E0);

// The pose is worked out from the time alone, so being hidden and shown again replays the motion
// from its start.
class Motion : public Behaviour {
 public:
  explicit Motion(std::function<void(Object&, float)> pose) : pose_(std::move(pose)) {}

  // Poses at time 0 at once, so that the widget does not show its last pose until the next frame.
  void OnEnable() override {
    seconds_ = 0;
    pose_(object(), 0);
  }
  void OnFrame() override { pose_(object(), seconds_ += engine().clock.delta()); }

 private:
  std::function<void(Object&, float)> pose_;
  float seconds_ = 0;
};

// Counts in whole turns, not radians: 0.25 gives 1 and 0.75 gives -1.
float Wave(float turns) { return std::sin(2 * kPi * turns); }

}  // namespace

void Moves(Parent widget, std::function<void(Object&, float)> pose) {
  widget.object.Add<Motion>(std::move(pose));
}

// The x of the widget shifts the phase, so neighbours do not bob in step: one at x 200 is half a
// turn ahead of one at x 0. It writes y alone and so can share a widget with Crosses, which writes
// x alone.
void Bobs(Parent widget, float height, float period) {
  Moves(widget, [=, rest = widget.object.position](Object& object, float t) {
    object.position.y = rest.y + height * Wave(t / period + rest.x / 400);
  });
}

void Arrives(Parent widget, Vec2 from, float seconds) {
  Moves(widget, [=, rest = widget.object.position](Object& object, float t) {
    // Squared below, so the widget slows down as it lands: at half the time a quarter of the way
    // is left.
    const float left = 1 - Clamp01(t / seconds);
    object.position = rest + from * left * left;
  });
}

void Crosses(Parent widget, float pixelsPerSecond, float span) {
  Moves(widget, [=, start = widget.object.position.x](Object& object, float t) {
    // Keeps x within half a span of the middle. With a span of 1400 and 100 pixels a second, a
    // start at 0 reaches 700 after 7 seconds and goes on from -700.
    object.position.x = Repeat(start + span / 2 + pixelsPerSecond * t, span) - span / 2;
  });
}

// The stem needs at least one picture, since the frame number is taken modulo their count.
void Plays(Image& image, const std::string& stem, float framesPerSecond) {
  Moves(image, [&image, framesPerSecond, frames = SpriteFrames(stem)](Object&, float t) {
    image.sprite = frames[static_cast<size_t>(t * framesPerSecond) % frames.size()];
  });
}

Image& AddActor(Parent parent, const std::string& picture, Vec2 at, float scale, Align anchor) {
  Image& image = AddPicture(parent, picture.substr(picture.rfind('/') + 1),
                            {at.x, at.y, 0, 0, anchor}, picture);
  if (image.sprite) image.widget().pivot = image.sprite->pivot;
  // The height stays positive, so -1.05 mirrors left to right without turning the picture upside
  // down.
  image.object().scale = {scale, std::fabs(scale)};
  return image;
}

Image& AddGlow(Parent parent, const Place& place, Color color) {
  return AddPicture(parent, "Glow", place, "Ui/glow", {.color = color});
}

void AddRays(Parent parent, const Place& place, Color color) {
  Spins(AddPicture(parent, "Rays", place, "Run/rays", {.color = color}), -9);
}

void AddLand(Parent parent, const std::string& picture, float pixelsPerSecond, Color tint) {
  // One pixel of overlap hides the joins.
  const float width = FindSprite(picture).PixelSize().x - 1;
  Object& land = AddNode(parent, "Land");
  // The strip slides left by up to one width, and the copies on both sides keep the view filled.
  // When the offset jumps back to 0, each copy lands where its neighbour was, so the jump does not
  // show.
  for (int copy = -1; copy <= 2; ++copy) {
    AddPicture(land, "Strip", {copy * width, -2, 0, 0, Align::kBottom, Align::kBottom}, picture,
               {.color = tint});
  }
  Moves(land,
        [=](Object& self, float t) { self.position.x = -Repeat(pixelsPerSecond * t, width); });
}

void AddTwinkles(Parent parent, int count) {
  Random& random = engine().decoration;
  for (int i = 0; i < count; ++i) {
    // Each twinkle gets its own slice of the width, which spreads them evenly. With 14 of them a
    // slice is about 69 wide, and the first lies between -480 and -411.
    const float x = ((i + random.Float(0, 1)) / count - 0.5f) * kStage.x;
    const Place place{x, -random.Float(20, 700), random.Float(18, 38), 0, Align::kTop};
    Moves(AddPicture(parent, "Twinkle", place, "Ui/sparkle"),
          [phase = random.Float(0, 1), period = random.Float(2, 4)](Object& self, float t) {
            // The clamp holds the scale at 0 for about a third of the period, so the twinkle goes
            // out between flashes.
            self.scale = Vec2{1, 1} * Clamp01(0.3f + 0.7f * Wave(t / period + phase));
          });
  }
}

void AddFallingPetals(Parent parent, int count) {
  Random& random = engine().decoration;
  for (int i = 0; i < count; ++i) {
    const Place place{0, 0, random.Float(18, 30), 0, Align::kBottom};
    const Vec2 start{random.Float(0, kStage.x), random.Float(0, kStage.y)};
    Moves(AddPicture(parent, "Petal", place, "Ui/petal", {.color = kPetalPink}),
          [start, speed = random.Float(50, 95)](Object& self, float t) {
            const float x = start.x + speed * t * 0.6f + 24 * Wave(t * speed / 300);
            self.position = {Repeat(x, kStage.x) - kStage.x / 2,
                             Repeat(start.y - speed * t, kStage.y) - 20};
            self.rotation = start.x + speed * t;
          });
  }
}

template <class Sweep>
Sweep& AddNightSky(Parent canvas) {
  Object& sky = AddNode(canvas, "NightSky");
  sky.position.x = -kSkySweep;
  Widget& stars = AddPicture(sky, "Stars", kFillParent, "Title/sky", {.stretch = true}).widget();
  // The sky moves 120 to either side, so the picture needs 240 more than the parent's width; the
  // last 2 are a margin against gaps at the ends.
  stars.size.x = 2 * kSkySweep + 2;
  AddTwinkles(sky);
  return sky.Add<Sweep>(-kSkySweep, kSkySweep, kSkySweepSeconds, true);
}

// The body of the template is in this file, so a further kind of sweep needs its own line here to
// link.
template ScrollingObject& AddNightSky<ScrollingObject>(Parent canvas);
template ScrollingObject2& AddNightSky<ScrollingObject2>(Parent canvas);

}  // namespace nivalune
