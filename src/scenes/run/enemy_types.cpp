/*
 * Builds the enemies a level's map can ask for, one object from each map entry. EnemyTypes is the
 * table the loader searches; the builder found there makes an Enemy, which places the object and
 * gives it a tag, a layer, its size and an idle clip, and then adds colliders, a behaviour and
 * further clips. The Enemy is a helper on the builder's stack, while the object it placed stays in
 * the level. An enemy's shapes lie in the object's own space, which is scaled by size, so a length
 * meant for the world is divided by size first.
 */
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "runner/enemy_kinds.h"
#include "runner/tags.h"
#include "scenes/run/figures.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/loose_things.h"
#include "world/fire_plant.h"
#include "world/flying_enemies.h"
#include "world/nearness.h"
#include "world/walking_enemies.h"

namespace nivalune {
namespace {

// Sizes from here up are giants: their pictures come from another folder, and by default they cry
// more readily and have no weak spot.
constexpr float kGiantFrom = 1.5f;
constexpr float kBehindAtSameOrder = 0.01f;
// Makes the trigger stand out beyond the solid body, so that a runner reaches it before the body
// stops her.
constexpr float kWeakSpotMargin = 0.05f;
// Enough for a walker to shove a box, and to turn without being held back by its load.
constexpr float kEnemyMass = 20;

// At size 1, counted from the picture's pivot. A little less than the picture, to be forgiving.
struct Species {
  const char* name;
  const EnemyKind& kind;
  const char* picture;
  float framesPerSecond;
  // A body that reaches below the pivot marks a species that flies, and so decides its layer and
  // how it is placed.
  Rect body;
  const char* cry = nullptr;
};

constexpr Species kWalker{
    "RunEnemyWalker", KindTagged(kTagWalker), "walker", 12, {{-0.29f, 0}, {0.29f, 0.75f}},
    "walkerTick"};
constexpr Species kSpikey{
    "RunEnemySpikey", KindTagged(kTagSpikey), "spikey", 12, {{-0.32f, 0}, {0.32f, 0.72f}},
    "spikeyGrowl"};
constexpr Species kRockeye{
    "RunEnemyRockeye", KindTagged(kTagRockEye), "rockeye", 10, {{-0.34f, 0}, {0.34f, 0.7f}},
    "rockeyeRumble"};
constexpr Species kPlant{
    "RunEnemyPlant", KindTagged(kTagPlant), "plant", 6, {{-0.36f, 0}, {0.36f, 1}}};
constexpr Species kBird{
    "RunEnemyBird", KindTagged(kTagBird), "bird", 12, {{-0.38f, -0.2f}, {0.38f, 0.16f}},
    "birdChirp"};
constexpr Species kPunky{
    "RunEnemyPunky", KindTagged(kTagPunky), "punky", 14, {{-0.25f, -0.22f}, {0.25f, 0.3f}},
    "punkyCackle"};
// A giant walker wears a tray.
constexpr Rect kGiantWalkerBody{{-0.32f, 0}, {0.32f, 0.845f}};
constexpr float kPlantMouth = 0.33f;
constexpr float kFireballRadius = 0.14f;

// The trigger is a child with a tag of its own, so that a touch on it can be told from a touch on
// the body.
void AddWeakSpot(Object& enemy, const char* tag, Rect body) {
  Object& spot = enemy.AddChild("Heart");
  spot.tag = tag;
  spot.layer = kPlainLayer;
  spot.Add<Collider>(Shape::Rectangle(body.Grown(kWeakSpotMargin)),
                     ColliderOptions{.trigger = true, .meets = kRunnerLayers});
}

// What every enemy is given, whatever it does.
class Enemy {
 public:
  // Its position lies `lift` above its picture's pivot, in the world.
  Enemy(LevelBuild& level, const MapObject& entry, const Species& species, float lift = 0)
      : size(SizeOf(entry)),
        flies(species.body.min.y < 0),
        object(level.Place(entry, species.name,
                           flies ? entry.Centre() : entry.Feet() + Vec2{0, lift})),
        body((&species == &kWalker && Giant() ? kGiantWalkerBody : species.body)
                 .Moved({0, -lift / size})),
        animator(object.Add<Animator>()) {
    object.tag = species.kind.tag;
    object.layer = flies ? kEnemyLayer : kEnemyLayer2;
    object.scale = {size, size};
    // Giants count as tough unless the entry says otherwise.
    if (!entry.Bool("tough", Giant())) AddWeakSpot(object, flies ? kTagBirdHeart : kTagHeart, body);
    if (species.cry) AddCry(entry, species.cry);
    WakeWhenNear(level, entry, object);

    Clip idle = Moves(species.picture, species.framesPerSecond);
    object.AddChild("Look", {0, -lift / size}).Add<SpriteRenderer>(idle.FrameAt(0), kOrderEnemy);
    animator.AddClip("idle", std::move(idle));
    // Giants lumber, and no two of a crowd keep in step.
    animator.speed = engine().decoration.Float(0.92f, 1.08f) / std::sqrt(size);
  }

  // Static, because a builder may need the size to work out the lift before there is an Enemy. The
  // lower limit also keeps the divisions by size away from zero.
  static float SizeOf(const MapObject& entry) {
    const float size = entry.Float("size", 1);
    if (size < 0.5f || size > 6) entry.Fail("size must be from 0.5 to 6");
    return size;
  }

  bool Giant() const { return size >= kGiantFrom; }

  Clip Moves(const std::string& picture, float framesPerSecond) const {
    return Cycle((Giant() ? "Giant/" : "Enemy/") + picture, framesPerSecond);
  }

  // The chamfer is divided by size, so that the cut corners stay equally large in the world.
  Shape Form(Rect area) const { return Shape::Rectangle(area, kChamfer / size); }

  // The constructor fills these members in the order they stand here, and later ones need earlier
  // ones: the object's place depends on flies, and the body on size.
  const float size;
  const bool flies;
  Object& object;
  // In the object's own space, with the lift taken off again. A plant of size 2 is lifted by 0.66,
  // so its body is moved by -0.33 and runs from -0.33 to 0.67; scaled by 2, its foot is 0.66 below
  // the origin, where the entry put it.
  const Rect body;
  Animator& animator;

 private:
  void AddCry(const MapObject& entry, const char* cry) {
    auto& sound = object.Add<ProximitySound>();
    sound.cries = {cry};
    sound.soundChance = entry.Int("soundChance", Giant() ? 100 : 40);
    // The body's extent in the world: a walker of size 1 adds 0.58 by 0.75.
    sound.soundBox += body.Size() * size;
    sound.fixedWidthSoundBox = Giant();
  }
};

bool FacesRight(const MapObject& entry) {
  return entry.Choice("direction", {"left", "right"}) == 1;
}

void SetCourse(Mover& mover, const MapObject& entry) {
  mover.runningRight = FacesRight(entry);
  mover.range = entry.Float("range", 0);
}

// Its feet slide, so that it keeps its speed; its back grips whatever it carries.
template <class Kind>
Kind& AddLegs(Enemy& enemy, const MapObject& entry) {
  // The trunk ends 0.1 above the sole, so that the slippery feet carry the enemy on flat ground,
  // and the feet are 0.01 narrower on each side, so that the trunk meets a wall first. Both
  // lengths hold in the world at any size. A walker of size 1 has a trunk from 0.1 to 0.75 and
  // feet from 0 to 0.425; the overlap leaves no gap.
  const float ankle = enemy.body.min.y + 0.1f / enemy.size;
  const float inset = 0.01f / enemy.size;
  const Rect trunk{{enemy.body.min.x, ankle}, enemy.body.max};
  const Rect feet{enemy.body.min + Vec2{inset, 0}, {enemy.body.max.x - inset, trunk.Centre().y}};
  enemy.object.Add<Body>().mass = kEnemyMass * enemy.size;
  enemy.object.Add<Collider>(enemy.Form(trunk), ColliderOptions{.friction = kGrip});
  enemy.object.Add<Collider>(enemy.Form(feet), ColliderOptions{.friction = 0});
  Kind& walker = enemy.object.Add<Kind>();
  walker.moveSpeed = entry.Float("speed", 1);
  SetCourse(walker, entry);
  return walker;
}

// Leaves "speed" to the caller, because a bird takes it as moveSpeed and a punky as
// detectMoveSpeed.
template <class Kind>
Kind& AddWings(Enemy& enemy, const MapObject& entry) {
  enemy.object.Add<Body>(entry.Bool("falls") ? Motion::kDynamic : Motion::kKinematic);
  enemy.object.Add<Collider>(enemy.Form(enemy.body), ColliderOptions{.friction = kGrip});
  Kind& flyer = enemy.object.Add<Kind>();
  SetCourse(flyer, entry);
  flyer.radarOn = entry.Bool("radar");
  flyer.maintainAltitude = entry.Bool("cruise");
  flyer.lowFlyer = entry.Bool("low");
  flyer.highFlyer = entry.Bool("high");
  return flyer;
}

void BuildWalker(LevelBuild& level, const MapObject& entry) {
  Enemy enemy(level, entry, kWalker);
  AddLegs<RunEnemyWalker>(enemy, entry);
}

void BuildSpikey(LevelBuild& level, const MapObject& entry) {
  Enemy enemy(level, entry, kSpikey, RunEnemySpikey::kFeetDrop);
  auto& spikey = AddLegs<RunEnemySpikey>(enemy, entry);
  spikey.hopper = entry.Bool("hopper");
  // In a hop it must still feel the boxes below, or it would dither in the air.
  spikey.distanceCheckAmount = entry.Float("edge", spikey.hopper ? 2.5f : 0.3f);
}

void BuildRockeye(LevelBuild& level, const MapObject& entry) {
  Enemy enemy(level, entry, kRockeye);
  if (entry.Bool("falls") || entry.Has("drop")) {
    LetFall(entry, enemy.object).mass = kEnemyMass * enemy.size;
  }
  enemy.object.Add<Collider>(enemy.Form(enemy.body));

  // It stares, blinks, and now and then looks behind it.
  constexpr int kGlances[] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 5, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 3, 2, 1};
  // At 10 pictures a second the 32 glances last 3.2 seconds, before the animator's own speed is
  // applied: the blink starts after 0.8 and the look behind after 2. The stem needs at least seven
  // pictures, or at() throws.
  Clip stare = enemy.Moves(kRockeye.picture, kRockeye.framesPerSecond);
  const std::vector<Sprite> pictures = std::exchange(stare.frames, {});
  for (const int glance : kGlances) stare.frames.push_back(pictures.at(glance));
  enemy.animator.AddClip("idle", std::move(stare));
  // The pictures are of the eye alone; the rock lies behind it, at the same order.
  Object& rock = enemy.object.Child("Look").AddChild("Rock");
  rock.z = kBehindAtSameOrder;
  rock.Add<SpriteRenderer>(enemy.Moves("rockeyeRock", 1).FrameAt(0), kOrderEnemy);
}

void BuildBird(LevelBuild& level, const MapObject& entry) {
  Enemy enemy(level, entry, kBird);
  AddWings<RunEnemyBird>(enemy, entry).moveSpeed = entry.Float("speed", 1.5f);
  Clip dizzy = enemy.Moves("birdDizzy", 10);
  // Copied first, because a vector must not be given a range of itself to insert. The reel goes
  // round twice before the event at the end calls DizzyRecovery.
  const std::vector<Sprite> reel = dizzy.frames;
  dizzy.frames.insert(dizzy.frames.end(), reel.begin(), reel.end());
  dizzy.events = {
      {ClipEvent::kAtEnd, [](Object& bird) { bird.Need<RunEnemyBird>().DizzyRecovery(); }}};
  enemy.animator.AddClip("dizzy", std::move(dizzy))
      .When(RunEnemyBird::kDizzy, 1, "dizzy")
      .When(RunEnemyBird::kDizzy, 0, "idle");
}

void BuildPunky(LevelBuild& level, const MapObject& entry) {
  Enemy enemy(level, entry, kPunky);
  auto& punky = AddWings<RunEnemyPunky>(enemy, entry);
  punky.detectMoveSpeed = entry.Float("speed", 1.2f);
  punky.radius *= enemy.size;
  // Need can count on a ProximitySound here because kPunky names a cry; the constructor adds none
  // without one.
  enemy.object.Need<ProximitySound>().cries.push_back("punkyScreech");

  // Both clips carry this, so that the parameter is kept up whichever of them plays. The dive
  // shows only on the way down: a punky that climbs with diveBombing still set flaps.
  const auto followDive = [](Object& object, float) {
    const auto& flyer = object.Need<RunEnemyPunky>();
    object.Need<Animator>().SetBool("diving", flyer.diveBombing && flyer.verticalSpeed < 0);
  };
  Clip flap = enemy.Moves(kPunky.picture, kPunky.framesPerSecond);
  Clip dive = enemy.Moves("punkyDive", kPunky.framesPerSecond);
  flap.pose = dive.pose = followDive;
  enemy.animator.AddClip("idle", std::move(flap))
      .AddClip("dive", std::move(dive))
      .When("diving", 1, "dive")
      .When("diving", 0, "idle");
}

void MakeFireball(Object& fireball, float range) {
  fireball.tag = kTagFireball;
  fireball.Add<Body>(Motion::kKinematic);
  fireball.Add<Collider>(Shape::Circle(kFireballRadius));
  AddWeakSpot(fireball, kTagHeart, Rect{}.Grown(kFireballRadius));
  Clip explosion = Cycle("Enemy/explosion", 20);
  explosion.loop = false;
  Animate(fireball, "Enemy/fireball", 16, kOrderEnemy + 1)
      .AddClip("explosion", std::move(explosion))
      .When(RunFireball::kExplode, 1, "explosion")
      .When(RunFireball::kExplode, 0, "idle");
  fireball.Add<RunFireball>().range = range;
}

// Shows an empty picture until the trigger fires, and goes back to it after the puff. The plant's
// origin is its mouth, so the smoke needs no height of its own.
Animator& AddSmoke(Object& plant) {
  Object& smoke = plant.AddChild("Smoke", {-0.3f, 0});
  smoke.Add<SpriteRenderer>(Sprite(), kOrderEnemy + 1);
  Clip puff = Cycle("Prop/smoke", 14);
  puff.next = "clear";
  return smoke.Add<Animator>()
      .AddClip("clear", {.frames = {Sprite()}})
      .AddClip("puff", std::move(puff))
      .OnTrigger(RunEnemyPlant::kPuffSmoke, "puff");
}

void BuildPlant(LevelBuild& level, const MapObject& entry) {
  Enemy enemy(level, entry, kPlant, kPlantMouth * Enemy::SizeOf(entry));
  enemy.object.Add<Collider>(enemy.Form(enemy.body));
  auto& plant = enemy.object.Add<RunEnemyPlant>();
  plant.facingRight = FacesRight(entry);
  plant.attackInterval = entry.Float("interval", 2.5f);
  plant.attackDelay = entry.Float("delay", 0);
  plant.fireballSpeed = entry.Float("speed", 2.5f);
  if (plant.fireballSpeed <= 0) entry.Fail("speed must be above 0");
  // The index becomes the enum's value, so these words must stand in the order of AttackMode.
  plant.attackMode = RunEnemyPlant::AttackMode(entry.Choice("mode", {"always", "sameLevel"}));
  // The range is read now and kept by value. The entry need not outlast the build, while balls may
  // be made long after it, and a property not read by the end of the build is reported as unknown.
  plant.fireballPrefab = [range = entry.Float("range", 12)](Object& ball) {
    MakeFireball(ball, range);
  };
  plant.smokeAnim = AddSmoke(enemy.object);

  // The first two pictures fill its cheeks and the last two empty them.
  Clip inhale = enemy.Moves("plantSpit", 8);
  // Copied while all the pictures are there, since inhale is cut down next. The erase below needs
  // at least two of them.
  Clip spit = inhale;
  inhale.frames.resize(2);
  inhale.loop = false;
  spit.frames.erase(spit.frames.begin(), spit.frames.begin() + 2);
  spit.next = "idle";
  enemy.animator.AddClip("inhale", std::move(inhale)).OnTrigger(RunEnemyPlant::kInhale, "inhale");
  enemy.animator.AddClip("spit", std::move(spit)).OnTrigger(RunEnemyPlant::kSpit, "spit");
}

}  // namespace

// The names are the types written in the map. The table is static, so the span stays valid after
// the return.
std::span<const ObjectType> EnemyTypes() {
  static constexpr ObjectType kTypes[] = {
      {"walker", BuildWalker}, {"spikey", BuildSpikey}, {"rockeye", BuildRockeye},
      {"bird", BuildBird},     {"punky", BuildPunky},   {"plant", BuildPlant},
  };
  return kTypes;
}

}  // namespace nivalune
