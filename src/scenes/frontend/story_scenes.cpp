/*
 * Builds the four story scenes: Infinity, Zorine, the ending and the game over. Each builder adds
 * the script's object, then the theatre canvas, and stores the pages in the script's fields as it
 * makes them. The helpers above the builders fill the set of one page or backdrop, and AddPage
 * runs such a function at once, so its captures by reference need to last no longer than the call.
 * Later widgets lie over earlier ones, which makes the order of the calls part of the picture.
 */
#include "frontend/cut_scenes/story_scenes.h"

#include "core/effects/fades.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/tale_sets.h"

namespace nivalune {

namespace {

// Darkens the figures that are not yet revealed, and fills the shop behind and below the faces.
constexpr Color kShadow = Color::Hex(0x1A1038);
constexpr Color kFrozen = Color::Hex(0x8C88B8);
// Where the two faces lie, one over the other, behind the shop's counter.
constexpr Vec2 kFacePlace{0, -90};
// All the faces share this scale and kFacePlace, so one can fade into another without a jump.
constexpr float kFaceScale = 1.5f;
constexpr float kCounterTop = -250;

void AddShopInTheWood(Object& set) {
  AddNightSky(set);
  AddLand(set, "Tale/forest");
  AddActor(set, "Tale/shop", {0, kGround});
}

void AddKeysAndShadow(Object& set) {
  AddWhirl(set);
  Image& shadow = AddActor(set, "Tale/solomon", {0, -40}, 1.1f, Align::kCenter);
  shadow.flat = true;
  shadow.color = kShadow;
  AddLand(set, "Tale/cloudSea", 20, kFrozen);
  constexpr int kKeys = 8;
  for (int i = 0; i < kKeys; ++i) {
    // The keys start 45 degrees apart and circle on an oval around a point 130 above the middle,
    // 290 to each side and 370 up and down. At 24 degrees a second a round takes 15 seconds, and
    // each key turns along with its place on the oval.
    Moves(AddPicture(set, "Key", {0, 0, 110}, "Ui/key"), [i](Object& self, float t) {
      self.rotation = 360.f * i / kKeys + 24 * t;
      self.position = Direction(self.rotation).Scaled({290, 370}) + Vec2{0, 130};
    });
  }
}

// Each face sits in a faded group of its own, so the script can bring them in separately and at
// different speeds.
Object& AddFace(Object& shop, const char* name, const char* picture, float fadeSeconds) {
  Object& face = AddFaded(shop, name, fadeSeconds);
  AddActor(face, picture, kFacePlace, kFaceScale, Align::kCenter);
  return face;
}

void AddShopInside(Object& canvas, InfinityManager& script) {
  // Hidden here, with the faces hidden once more inside it, so showing the shop does not yet show
  // a face.
  Object& shop = Hidden(AddFill(canvas, "Shop", kFillParent, kShadow)).object();
  script.mainCamera = shop;
  script.movingBg = AddFaded(shop, "MovingBg", 2);
  for (int copy = -1; copy <= 1; ++copy) {
    // The copies stand at x -589, 130 and 849, so the shelves run on past both sides of the
    // screen.
    AddPicture(*script.movingBg, "Shelves", {copy * 719 + 130, 0}, "Shop/backdrop");
  }
  script.infinityFace = AddFace(shop, "InfinityFace", "Tale/infinity", 5);
  script.infinityFacePC = AddFace(shop, "InfinityFacePC", "Tale/infinityOrb", 5);
  script.solomonFace = AddFace(shop, "SolomonFace", "Tale/solomon", 1);
  script.solomonPanel = AddFace(shop, "SolomonPanel", "Tale/solomon", 1.5f);
  // Added after the faces, to cover what hangs below the counter. It begins at -350 while the
  // counter reaches from -250 down to -400, and this overlap of 50 leaves no gap between them.
  AddFill(shop, "Front", {0, kCounterTop - 100, kFull, 900, Align::kCenter, Align::kTop}, kShadow);
  AddPicture(shop, "Counter", {0, kCounterTop, kFull, 150, Align::kCenter, Align::kTop},
             "Shop/counter", {.stretch = true});
  AddLabel(shop, "Patter", {0, kCounterTop - 250, 640, 0},
           "\"Come in, girls.\nStay as long as you like.\"", {.wrap = true});
}

void AddPoster(Object& set, const char* picture, Vec2 at = {}, float scale = 1) {
  AddSky(set, "Tale/day");
  AddRays(set, {0, 60, 1700}, kWhite);
  AddTwinkles(set, 20);
  // The actor is named after the last part of the picture's path, and BuildZorineScene looks it up
  // by that name.
  Bobs(AddActor(set, picture, at, scale, Align::kCenter), 10);
  AddFallingPetals(set);
}

// Blue on her cloud, under the moon.
void AddDreamer(Object& set) {
  // The glow, the cloud and the girl hang on one node, so a single Bobs moves them together.
  Object& dreamer = AddNode(set, "Dreamer", {-200, -276});
  Bobs(dreamer, 7, 4);
  AddGlow(dreamer, {0, 90, 460}, RampOf(Hue::kBlue).light.WithAlpha(0.7f));
  AddActor(dreamer, "Tale/cloud", {0, -6}, 1.05f, Align::kCenter);
  AddActor(dreamer, "Tale/sit", {-10, 0}, 0.8f, Align::kCenter);
}

void AddLastLight(Object& set) {
  const Color blue = RampOf(Hue::kBlue).base;
  AddFill(set, "Dark", kFillParent, kShadow);
  // The rays come before the town and so rise behind it, while the glow is added after the town
  // and shines in front of it, behind the figure.
  AddRays(set, {0, kGround + 220, 1500, 0, Align::kBottom}, blue);
  AddTwinkles(set, 24);
  AddLand(set, "Tale/town", 0, kFrozen);
  AddGlow(set, {0, kGround + 190, 900, 0, Align::kBottom}, RampOf(Hue::kBlue).light);
  AddActor(set, "Tale/ready", {20, kGround - 30}, 1.5f);
}

void AddMakingUp(Object& set) {
  AddSky(set, "Tale/dawn");
  Bobs(AddActor(set, "Tale/castle", {170, 880}, 0.55f), 8, 5);
  AddLand(set, "Tale/meadow");
  AddActor(set, "Tale/offer", {-120, kGround - 10}, 1.05f);
  AddActor(set, "Tale/lonely", {140, kGround - 10}, -1.05f);
  AddFallingPetals(set);
}

// Adds no sky of its own, so the night of the theatre shows through behind the page.
void AddZadovInTheStars(Object& set) {
  AddGlow(set, {0, 130, 900}, RampOf(Hue::kTeal).light.WithAlpha(0.55f));
  Bobs(AddActor(set, "Tale/moon/smiling", {-200, -210}, 0.48f, Align::kTop), 6, 4);
  Bobs(AddActor(set, "Tale/zadov", {0, 130}, 1, Align::kCenter), 16, 3);
  AddTwinkles(set, 24);
  AddLand(set, "Tale/cloudSea", 70);
}

}  // namespace

void BuildInfinityScene(Object& scene) {
  auto& script = scene.AddChild("InfinityManager").Add<InfinityManager>();
  Object& canvas = AddTheatre(scene);
  // The one backdrop that is not hidden here; the shop and the dusk lie over it and wait for the
  // script.
  script.bgCameraLight = AddNode(canvas, "Day");
  AddRunners(*script.bgCameraLight, "Tale/day");
  AddShopInside(canvas, script);
  Object& dusk = Hidden(AddNode(canvas, "Dusk"));
  script.bgCameraDusk = dusk;
  AddSky(dusk, "Tale/dusk");
  Bobs(AddActor(dusk, "Tale/castle", {130, 860}, 0.7f), 10, 5);
  AddLand(dusk, "Tale/meadow", 0, Color::Hex(0xC0A0F0));
  AddActor(dusk, "Tale/ichikaReady", {-190, kGround - 60}, 1.1f);
  AddActor(dusk, "Tale/ready", {130, kGround - 90}, 1.15f);

  // Also starts visible. It covers the three backdrops but not the poem pages, which are added
  // after it.
  script.infinityPanel = AddFill(canvas, "InfinityPanel", kFillParent, kWhite).object();
  script.infinityPanel->Add<FadeCanvasGroup>(1, 1, 0);
  script.poemText[0] =
      AddPage(canvas, "Poem0", AddShopInTheWood,
              "Beyond the wood a lantern glows:\na kindly shop that each girl knows.");
  script.poemText[1] = AddPage(canvas, "Poem1", AddKeysAndShadow,
                               "But who sells hope at any cost,\nand hides the keys you lost?");
  script.infinity = AddPage(canvas, "Shadow", [&](Object& set) {
    SetVillain(set, script, "Tale/infinity", "Tale/infinityOrb");
  });
  // SetVillain has already filled infinityImage, because AddPage runs the set before it returns.
  // Setting the colour before the page is made would use an image that is not there yet.
  script.infinityImage->flat = true;
  script.infinityImage->color = kShadow;
  script.poemText[2] = AddPage(
      canvas, "Poem2",
      [](Object& set) {
        AddWhirl(set);
        Bobs(AddActor(set, "Tale/infinityOrb", {0, 120}, 0.95f, Align::kCenter), 14);
      },
      "Off comes the hat, and all can see\nthat Solomon's Infinity!");
}

void BuildZorineScene(Object& scene) {
  auto& script = scene.AddChild("ZorineCSManager").Add<ZorineCSManager>();
  Object& canvas = AddTheatre(scene);
  AddLand(canvas, "Tale/cloudSea", 14);
  AddMoon(canvas, script);
  // Must follow AddMoon, which creates introPanel. On that panel she fades in and out together
  // with the moon.
  AddDreamer(*script.introPanel);
  script.introText[0] = AddFadedCaption(
      canvas,
      "Ninety-nine doors stand open.\nAt last, Blue dares to ask the moon:\n\"Vada, who am I?\"");
  // This caption and the next are plainly hidden and have no FadeText, unlike the first.
  script.introText[1] = Hidden(AddCaption(
      canvas, "\"The one who leaves nobody behind. I kept your name safe for you, dear child.\""));
  script.introText[2] = Hidden(AddCaption(canvas, "\"Wake up, and shine.\nYour name is...\""));
  script.titleFadePanel = AddPage(canvas, "TitleFadePanel", [&](Object& set) {
    AddPoster(set, "CutIn/Zorine");
    // The child's name comes from the picture "CutIn/Zorine", so another picture in the poster
    // needs another name here. It is hidden by itself, so the poster can open before she appears.
    script.zorineJK = Hidden(set.Child("Zorine"));
  });
  PopsIn(*script.zorineJK, 0.6f);
}

void BuildEndingScene(Object& scene) {
  auto& script = scene.AddChild("EndingManager").Add<EndingManager>();
  Object& canvas = AddTheatre(scene);
  auto& text = script.introText;
  text[0] = AddPage(
      canvas, "Tick",
      [](Object& set) {
        AddSky(set, "Tale/dawn");
        AddRays(set, {0, kGround + 400, 1400, 0, Align::kBottom}, kWhite);
        // At 24 degrees a second the hands take 15 seconds for a round. BuildGameOverScene passes
        // 0 to the same set, and there the clock stands still.
        AddTown(set, 24);
      },
      "The Kizuna Bow sang, and all over the world the clocks said: tick.");
  script.zorineJK = AddPage(canvas, "Zorine", [](Object& set) {
    AddPoster(set, "Tale/zorineBow", {0, 130}, 0.88f);
    // The clouds go over the lower end of the poster, and the friends, added next, stand in front
    // of them.
    for (float x : {-380, -130, 130, 380}) AddActor(set, "Tale/cloud", {x, 36}, 1.3f);
    AddFriends(set, 50);
  });
  text[1] = AddPage(
      canvas, "Doors", [](Object& set) { AddDoors(set, true); },
      "Every door swung open, and ninety-nine girls went home to the very evening they had left. "
      "Supper was still warm.");
  text[2] = AddPage(
      canvas, "Infinity", AddMakingUp,
      "\"Now I'm all alone,\" said Infinity. Zorine held out her hand. \"Goodbye isn't for ever. "
      "Come and visit. Bring the hat.\"");
  text[3] = AddPage(canvas, "Zadov", AddZadovInTheStars,
                    "And on clear nights, some new green stars nap beside the moon. They look a "
                    "lot like a dragon.");
  text[4] = AddPage(
      canvas, "Tomorrow", [](Object& set) { AddRunners(set, "Tale/dawn"); },
      "Time runs on,\nand Zorine runs with it.\nNever alone.");
}

void BuildGameOverScene(Object& scene) {
  auto& script = scene.AddChild("GameOverManager").Add<GameOverManager>();
  Object& canvas = AddTheatre(scene);
  auto& text = script.introText;
  text[0] = AddPage(
      canvas, "Stopped", [](Object& set) { AddTown(set, 0, kFrozen); },
      "The last second fell, and no other came after it.");
  script.infinity = AddPage(canvas, "Infinity", [&](Object& set) {
    // The picture and its desktop counterpart are the same here, so it makes no difference which
    // one the script shows.
    SetVillain(set, script, "Tale/infinityBow", "Tale/infinityBow");
  });
  text[1] = AddPage(
      canvas, "Castle", AddCastle,
      "Infinity drew the bow, and the whole world stood still. Now nobody would ever leave her.");
  text[2] = AddPage(canvas, "Light", AddLastLight,
                    "But one small blue light shines on.\nGet up, Zorine. Run!");
}

}  // namespace nivalune
