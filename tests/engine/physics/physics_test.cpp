/*
 * Runs small scenes through a headless engine and checks what the physics reports and where things
 * end up. Place makes colliders without a body, Figure makes an object with a body and a Probe,
 * and Step advances the game one physics step at a time while the Probe logs contacts and
 * triggers. Tests compare that log as a whole, so a contact that flickers fails just as one that
 * never begins. MergeRects is tested alone, as it needs no scene.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/physics/outline.h"

namespace nivalune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Writes down its object's reports, and keeps it moving sideways if asked.
struct Probe : Behaviour {
  std::vector<std::string> log;
  int stays = 0;
  float drive = 0;

  // The side is where the other object lies, so it reverses the contact's own words: FromAbove
  // gives below, and a normal pointing left (x < 0) gives right. Left is what remains once the
  // rest are ruled out.
  static std::string Describe(const Contact& contact) {
    const char* side = contact.FromAbove()    ? " below"
                       : contact.FromBelow()  ? " above"
                       : !contact.Level()     ? " slanted"
                       : contact.normal.x < 0 ? " right"
                                              : " left";
    return contact.other.name + side;
  }
  void OnPhysicsStep() override {
    // Set anew at each step, so that a wall cannot use the speed up; y is left to gravity and
    // jumps.
    if (drive != 0) object().Need<Body>().velocity.x = drive;
  }
  void OnContactBegin(const Contact& contact) override { log.push_back("+" + Describe(contact)); }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact& contact) override { log.push_back("-" + Describe(contact)); }
  void OnTriggerEnter(Collider& other) override { log.push_back("in " + other.object().name); }
  void OnTriggerExit(Collider& other) override { log.push_back("out " + other.object().name); }
};

struct Actor {
  Object& object;
  Body& body;
  Collider& collider;
  Probe& probe;
};

class PhysicsTest : public testing::Test {
 protected:
  Object& Place(std::string name, Shape shape, ColliderOptions options = {}) {
    Object& object = game.stage.scene().AddChild(std::move(name));
    object.Add<Collider>(std::move(shape), options);
    return object;
  }
  Object& Floor() { return Place("floor", Shape::Terrain({{{-50, -1}, {50, 0}}})); }

  Actor Figure(Vec2 at, Motion motion = Motion::kDynamic) {
    Object& object = game.stage.scene().AddChild("figure", at);
    // The feet are 0.005 above the object's origin and the sides 0.3 from it; the positions
    // expected below rest on these numbers.
    const Shape shape = Shape::Rectangle({{-0.3f, 0.005f}, {0.3f, 0.7f}});
    return {object, object.Add<Body>(motion),
            object.Add<Collider>(shape, ColliderOptions{.friction = 0}), object.Add<Probe>()};
  }
  void Step(int count = 1) {
    // The tiny surplus keeps rounding from leaving a frame just short of a step; over 250 frames
    // it adds up to 0.000025 s, far from a second step.
    for (int i = 0; i < count; ++i) game.Frame(kPhysicsStep + 1e-7);
  }

  Engine game{Options{.seed = 1, .headless = true}};
};

TEST(Outlines, MergeSeamsAndKeepCavesAndCornerToCornerBlocksApart) {
  // A gap of 0.001 and an overlap both close, and no corner is left at the seams. Outer outlines
  // run counterclockwise; the hole in the ring below runs clockwise.
  const Rect row[] = {{{0, 0}, {1, 1}}, {{1.001f, 0}, {3, 1}}, {{2, 0}, {4, 1}}};
  EXPECT_THAT(MergeRects(row), ElementsAre(Outline{{4, 0}, {4, 1}, {0, 1}, {0, 0}}));
  const Rect ring[] = {{{0, 0}, {3, 1}}, {{0, 2}, {3, 3}}, {{0, 0}, {1, 3}}, {{2, 0}, {3, 3}}};
  EXPECT_THAT(MergeRects(ring), ElementsAre(Outline{{3, 0}, {3, 3}, {0, 3}, {0, 0}},
                                            Outline{{2, 2}, {2, 1}, {1, 1}, {1, 2}}));
  const Rect diagonal[] = {{{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}};
  EXPECT_EQ(MergeRects(diagonal).size(), 2u);
}

TEST_F(PhysicsTest, ATiledFloorIsOneContactAndItsStepAnother) {
  std::vector<Rect> tiles{{{8, 0}, {9, 1}}, {{-9, 0}, {-8, 1}}};
  for (float x = -9; x < 9; ++x) tiles.push_back({{x, -1}, {x + 1, 0}});
  Place("floor", Shape::Terrain(tiles));
  for (float speed : {2.2f, -4.4f}) {
    Actor figure = Figure({0, 0.5f});
    figure.probe.drive = speed;
    Step(250);
    EXPECT_THAT(figure.probe.log,
                ElementsAre("+floor below", speed > 0 ? "+floor right" : "+floor left"));
    // The walls stand at 8 and -8 and the figure reaches 0.3 to each side, so it stops near 7.7.
    EXPECT_NEAR(std::abs(figure.object.position.x), 7.69, 0.02);
    EXPECT_GT(figure.probe.stays, 200);
    figure.object.Hide();
  }
}

TEST_F(PhysicsTest, AJumpAtASeamOfTwoFloorsBeginsNoContactOnTheWayUp) {
  Place("near", Shape::Terrain({{{-5, -1}, {0, 0}}}));
  Place("far", Shape::Terrain({{{0, -1}, {5, 0}}}));
  for (int delay = 0; delay < 20; ++delay) {
    Actor figure = Figure({-1.3f, 0.01f});
    figure.probe.drive = 2.2f;
    // At 0.044 a step the takeoff lies between x = -0.77 and 0.06, so the figure's front edge and
    // its centre both pass the seam at 0 within the twenty tries.
    Step(12 + delay);
    figure.probe.log.clear();
    figure.body.velocity.y = 7;
    Step(35);
    EXPECT_THAT(figure.probe.log, testing::Each(testing::StartsWith("-"))) << delay;
    EXPECT_NEAR(figure.object.position.y, 2.44, 0.02);
    figure.object.Hide();
  }
}

TEST_F(PhysicsTest, AKinematicFlyerIsToldOfZonesAndWallsButNotStopped) {
  Place("zone", Shape::Circle(0.5f, {1, 0}), {.trigger = true});
  Place("wall", Shape::Terrain({{{3, -2}, {9, 2}}}));
  Actor flyer = Figure({}, Motion::kKinematic);
  flyer.body.velocity = {2, 0};
  Step(70);
  EXPECT_THAT(flyer.probe.log, ElementsAre("in zone", "out zone", "+wall right"));
  // 70 steps of 0.02 s at speed 2 make 2.8. The right edge is then at 3.1, already 0.1 inside the
  // wall.
  EXPECT_NEAR(flyer.object.position.x, 2.8, 0.001);
}

TEST_F(PhysicsTest, ACarrierThatStopsClimbingKeepsItsRidersButNotAJumper) {
  Actor lift = Figure({}, Motion::kKinematic);
  Actor lower = Figure({0, 0.72f});
  Actor upper = Figure({0, 1.44f});
  lift.body.velocity.y = 5;
  Step(30);
  lift.body.velocity.y = 0;
  Step(15);
  EXPECT_NEAR(upper.object.position.y - lift.object.position.y, 1.42, 0.05);
  EXPECT_THAT(lower.probe.log, UnorderedElementsAre("+figure below", "+figure above"));

  lift.body.velocity.y = 2;
  Step(10);
  lift.body.velocity.y = 0;
  // The lift stops in the very step of the jump. Riders are held to a carrier that stops, but this
  // one may lose no more than a step of gravity.
  upper.body.velocity.y = 7;
  Step();
  EXPECT_GT(upper.body.velocity.y, 6.5);
}

TEST_F(PhysicsTest, ReleasedBodiesAndRestoredLayersAreNoticedInTheSameStep) {
  Floor().layer = 3;
  Place("zone", Shape::Box({2, 2}), {.trigger = true}).layer = 4;
  Actor figure = Figure({0, 0.01f});
  physics().IgnoreLayers(0, 4);
  Step(5);
  EXPECT_FALSE(figure.collider.Touches(LayerBit(4)));
  physics().IgnoreLayers(4, 0, false);
  Step();
  EXPECT_TRUE(figure.collider.Touches(LayerBit(4)));

  // Neither a change of type nor a mirror breaks a contact.
  figure.body.kinematic = true;
  Step(2);
  figure.body.kinematic = false;
  figure.object.turn = 180;
  Step(2);
  EXPECT_THAT(figure.probe.log, ElementsAre("+floor below", "in zone"));

  physics().IgnoreLayers(0, 3);
  Step(30);
  EXPECT_LT(figure.object.position.y, -1);
  game.stage.AddScene("Next", [](Object&) {});
  game.stage.LoadScene("Next");
  Step();
  EXPECT_FALSE(physics().LayersIgnored(0, 3));
}

TEST_F(PhysicsTest, HidingAnObjectEndsItsContacts) {
  Object& floor = Floor();
  Actor figure = Figure({0, 0.01f});
  Step(3);
  floor.Hide();
  Step(3);
  EXPECT_THAT(figure.probe.log, ElementsAre("+floor below", "-floor below"));
}

TEST_F(PhysicsTest, ChildrenFollowTeleportsAndMirrorsButBodiesMoveOnTheirOwn) {
  Actor shot = Figure({}, Motion::kKinematic);
  Actor parent = Figure({}, Motion::kKinematic);
  shot.object.SetParent(parent.object);
  // Height 5 keeps the shot clear of the ray along y = 0, which also passes just under the
  // parent's feet.
  shot.object.position = {0, 5};
  shot.body.velocity = {-1, 0};
  parent.body.velocity = {1, 0};
  Collider& nose = parent.object.AddChild("nose", {2, 0}).Add<Collider>(Shape::Box({1, 1}));
  Step(50);
  EXPECT_NEAR(shot.body.Position().x, -1, 0.001);
  EXPECT_NEAR(physics().CastRay({9, 0}, {-1, 0}, 9, kAllLayers).point.x, 3.5, 0.001);

  parent.body.velocity = {};
  parent.object.position = {20, 0};
  parent.object.turn = 180;
  parent.object.scale = {2, 2};
  Step();
  // Mirrored and doubled, the nose sits at 20 - 2 * 2 = 16 and spans 15 to 17.
  EXPECT_NEAR(physics().CastRay({10, 0}, {1, 0}, 9, kAllLayers).point.x, 15, 0.001);
  EXPECT_EQ(physics().ColliderAt({16.9f, 0.9f}), &nose);
  EXPECT_EQ(physics().ColliderAt({3, 0}), nullptr);
  EXPECT_THAT(parent.probe.log, IsEmpty());
}

TEST_F(PhysicsTest, RaysMindLengthLayersAndTriggers) {
  Floor().layer = 3;
  // The rays start inside this trigger and on its layer, so counting it would give a hit at once.
  Place("zone", Shape::Box({9, 9}), {.trigger = true}).layer = 3;
  EXPECT_NEAR(physics().CastRay({0, 2}, {0, -1}, 3, LayerBit(3)).point.y, 0, 1e-5);
  EXPECT_FALSE(physics().CastRay({0, 2}, {0, -1}, 1.9f, LayerBit(3)));
  EXPECT_FALSE(physics().CastRay({0, 2}, {0, -1}, 3, LayerBit(4)));
  EXPECT_TRUE(physics().CastRay({0, -0.5f}, {1, 0}, 0.1f, LayerBit(3)));
}

TEST_F(PhysicsTest, APushLastsOneStepAndASleeperHangsInTheAir) {
  Object& coin = game.stage.scene().AddChild("coin");
  Body& body = coin.Add<Body>();
  body.Sleep();
  Step(10);
  EXPECT_EQ(coin.position, Vec2{});
  body.Push({575, 0});
  Step(5);
  // 575 for one step of 0.02 s gives 11.5; lasting all five steps it would give 57.5. The fall
  // shows that the push also woke the body.
  EXPECT_NEAR(body.velocity.x, 11.5, 0.001);
  EXPECT_NEAR(body.velocity.y, kGravity / 10, 0.001);
}

TEST_F(PhysicsTest, DrawnMotionIsEvenAtAnyFrameRate) {
  Actor flyer = Figure({}, Motion::kKinematic);
  flyer.body.velocity = {2, 0};
  Step(2);
  for (double rate : {60, 144}) {
    for (int frame = 0; frame < 20; ++frame) {
      const float before = flyer.object.DrawnPosition().x;
      game.Frame(1 / rate);
      // At 144 frames a second many frames hold no physics step, yet each must move 2 / 144 =
      // 0.0139, so drawing goes between step positions.
      EXPECT_NEAR(flyer.object.DrawnPosition().x - before, 2 / rate, 1e-4);
    }
  }
}

}  // namespace
}  // namespace nivalune
