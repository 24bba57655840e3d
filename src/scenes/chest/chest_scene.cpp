/*
 * Lays out the scene in which a chest opens and its prizes come out, and stores the parts in the
 * fields of AdventureEventManager, which runs it. BuildChestScene adds the layers from back to
 * front: the sky, the light, the rain, the stage with the chest and its prizes, and at last the
 * two shows. Parts that appear later start hidden, with their popping, fading or flying already
 * attached. The order of the helpers also matters because AddChest reads the invitation that
 * AddInvitation has stored.
 */
#include "scenes/chest/chest_scene.h"

#include "adventures/chest/adventure_event_manager.h"
#include "adventures/chest/chest_motion.h"
#include "core/effects/ballistic.h"
#include "core/effects/fades.h"
#include "core/effects/pulses.h"
#include "engine/engine.h"
#include "engine/math/scalar.h"
#include "hub/grid/tip.h"
#include "scenes/battles/match_kit.h"
#include "scenes/hub/portrait.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

using Chest = AdventureEventManager;

// The stage's origin is the chest's mouth.
constexpr Place kStagePlace{0, 30};
// Shared by the love letter and the valuable paper, which cover each other if both are shown.
constexpr Place kPaperPlace{0, 330};
constexpr float kPrizeFade = 2.2f;
constexpr int kTwinkles = 14;

// A sparkle that keeps rising out of the chest, each at its own moment and angle.
class Twinkle : public Behaviour {
 public:
  explicit Twinkle(int index) : index_(index) {}

  void OnFrame() override {
    // One trip lasts 1 / 0.45, about 2.2 seconds. The index shifts the start by 0.382 of a trip,
    // so neighbours are out of step: 0, 0.382, 0.764, then 0.146 for index 3.
    const float t = Repeat(engine().clock.time() * 0.45 + index_ * 0.382f, 1);
    // The indices fan out from 30 to 150 degrees, evenly about straight up, and each sparkle
    // travels from 60 to 480 away from the mouth. kTwinkles has to be above 1, or this divides by
    // zero.
    object().position = Direction(30 + 120.f * index_ / (kTwinkles - 1)) * (60 + 420 * t);
    // The sine is 0 at both ends of the trip, which hides the jump back to the mouth.
    object().scale = Vec2{1, 1} * std::sin(kPi * t);
    object().rotation = 120 * t;
  }

 private:
  int index_;
};

// Rattles now and then, as if something wanted out, for as long as the invitation shows.
class Rattle : public Behaviour {
 public:
  explicit Rattle(Object& invitation) : invitation_(invitation) {}

  void OnFrame() override {
    // In each 1.8 seconds t climbs from 0 to 1 during the first half second and then stays at 1,
    // where both sines below are 0 and the chest stands still. A hidden invitation holds t at 0,
    // with the same result.
    const float t = invitation_->active() ? Clamp01(Repeat(engine().clock.time(), 1.8f) * 2) : 0;
    // Four full swings, which the first sine swells and fades, of at most 3.5 degrees to either
    // side.
    object().rotation = 3.5f * std::sin(kPi * t) * std::sin(8 * kPi * t);
  }

 private:
  Ref<Object> invitation_;
};

void AddShine(Object& stage, Chest& chest) {
  Object& shine = Hidden(AddNode(stage, "Shine", {}));
  PopsIn(shine, 0.5f);
  Spins(AddPicture(shine, "Rays", {0, 150, 1100}, "Ui/rays", {.color = kWhite.WithAlpha(0.5f)}),
        14);
  AddPicture(shine, "Glow", {0, 60, 620}, "Ui/glow", {.color = RampOf(Hue::kGold).light});
  for (int i = 0; i < kTwinkles; ++i) {
    const Color color = i % 2 ? kWhite : RampOf(Hue::kGold).light;
    // Sizes run 40, 54, 68 and round again while the two colours alternate, so the look repeats
    // after six sparkles.
    AddPicture(shine, "Twinkle", {0, 0, 40 + i % 3 * 14}, "Ui/sparkle", {.color = color})
        .object()
        .Add<Twinkle>(i);
  }
  chest.shine = shine;
}

void AddInvitation(Object& stage, Chest& chest) {
  Object& invitation = AddNode(stage, "Invitation", {});
  Object& heading = AddNode(invitation, "Heading", {});
  AddRibbon(heading, "Title", {0, 490, 500}, "A Mystery Chest!");
  chest.finder = AddPortrait(heading, "Finder", {0, 320, 190}, {.nameSize = 32});
  auto& hint = AddLabel(invitation, "Hint", {0, -580}, ForThisDevice("Tap the chest!"),
                        {.size = 48, .color = kSunGold});
  hint.object().Add<PulsingText>(0.16f, 1.08f);
  chest.invitation = invitation;
}

void AddChest(Object& stage, Chest& chest) {
  Object& whole = AddNode(stage, "EventChest", {0, -140});
  whole.Add<Rattle>(*chest.invitation);
  // The 140 undoes the chest's own -140, which puts the mouth back at the stage's origin. The
  // rattle turns the outer node, so the chest rocks about a point 140 below its mouth.
  Object& mouth = AddNode(whole, "Mouth", {0, 140});
  AddPicture(mouth, "ChestOpen", {0, -50}, "Chest/body");
  // The lid lies on a stage because its flight counts in units; 360 / kPixelsPerUnit makes it 360
  // pixels wide.
  Object& lid = AddPicture(AddStage(mouth, "Air", {}), "ChestLid", {0, 0.3f, 360 / kPixelsPerUnit},
                           "Chest/lid")
                    .object();
  // Light enough to leave by the top of the screen.
  auto& flight = lid.Add<Ballistic>();
  flight.mass = 1.3f;
  flight.gravityScale = 0.1f;
  // Holds the lid on the chest until something enables the flight.
  flight.SetEnabled(false);
  chest.chestLid = lid;
  // Belongs to the stage and not to the chest, so the area to tap keeps still while the chest
  // rattles.
  AddTapArea(stage, "Chest", {0, -15, 360, 290}, {}).onPress = Bind(chest, &Chest::OpenChest);
}

// Gives back a hidden group with its fade and its toss attached but nothing to see in it; the
// caller adds the pictures.
Object& AddPrize(Object& stage, const std::string& name) {
  Object& prize = AddVanishing(stage, name, {}, kPrizeFade);
  prize.Add<Tossed>();
  return prize;
}

void AddPrizes(Object& stage, Chest& chest) {
  auto& cloud = Hidden(AddPicture(stage, "Platform", {0, 172}, "Chest/cloud"));
  PopsIn(cloud);
  chest.platform = cloud.object();
  auto& foe = Hidden(AddPicture(stage, "Foe", {190, 290, 200}, "Giant/spikey0"));
  PopsIn(foe);
  chest.foe = foe.object();

  for (size_t i = 0; i < chest.girls.size(); ++i) {
    auto& girl = Hidden(AddPortrait(stage, "GirlObj" + std::to_string(i + 1), {0, 0, 176}));
    // Fades from 1 to 0 as AddVanishing does, but on a portrait and within 1 second.
    girl.object().Add<FadeCanvasGroup>(1, 1, 0);
    girl.object().Add<Tossed>();
    chest.girls[i] = girl;
  }
  for (size_t i = 0; i < chest.items.size(); ++i) {
    Object& item = AddPrize(stage, "Prize" + std::to_string(i + 1));
    AddPicture(item, "Glow", {0, 0, 300}, "Ui/glow");
    chest.items[i] = AddPicture(item, "Picture", {0, 0, 190, 190}, {});
  }
  chest.letter = AddPrize(stage, "Letter");
  AddPicture(*chest.letter, "Picture", {}, "Chest/letter");

  Object& gold = AddPrize(stage, "GoldGetCanvas");
  // A unit is 2 pixels in here, so a coin 30 wide comes out at 60 pixels.
  chest.goldCoinIconContainer = AddStage(gold, "GoldCoinIconContainer", {0, -66}, 2);
  chest.goldText = AddLabel(gold, "Text", {0, -4}, "", {.size = 66, .color = kSunGold});
  chest.goldGetCanvas = gold;
  // Dresses an object that has just been made as a coin. It captures nothing, so it can still be
  // called after this function has returned.
  chest.goldCoinIconPrefab = [](Object& coin) {
    SetPlace(coin, {});
    AddPicture(coin, "Picture", {0, 0, 30}, "Ui/coin");
  };
}

void AddFriendsParade(Object& stage, Chest& chest) {
  // A unit is 176 pixels, so the portraits of 0.66 are about 116 pixels wide.
  Object& orbit = AddStage(stage, "Orbiters", {0, 90}, 176);
  for (Ref<Object>& orbiter : chest.orbiters) {
    orbiter = Hidden(AddGroup(orbit, "Orbiter", {})).object();
    orbiter->Add<Orbiter>();
    AddPortrait(*orbiter, "Portrait", {0, 0, 0.66f});
  }
  chest.petals = AddStage(stage, "Petals", {0, 26});
  chest.sakuraPrefab = [](Object& petal) {
    SetPlace(petal, {});
    // Sits 0.1 off the petal's centre, so it swings about that centre when the petal turns.
    AddPicture(petal, "Picture", {0.1f, 0, 0.3f}, "Ui/petal", {.color = RampOf(Hue::kPink).base});
    // Unlike the lid's, this flight stays enabled, so a petal moves from the start; its small
    // gravity and its drag keep it drifting.
    auto& flight = petal.Add<Ballistic>();
    flight.mass = 0.11f;
    flight.gravityScale = 0.12f;
    flight.drag = 1.3f;
  };
}

void AddFace(Object& stage, Chest& chest) {
  auto& face = Hidden(AddPicture(stage, "SmileyFaceCanvas", {0, 340}, "Chest/face"));
  chest.smileText = AddLabel(face, "SmileText", {8, 0}, "", {.size = 104});
  // The smile is made of characters, turned by a quarter so that a face typed sideways stands
  // upright.
  chest.smileText->object().rotation = -90;
  chest.smileyFaceCanvas = face.object();
}

void AddLines(Object& stage, Chest& chest) {
  Object& panel = Hidden(AddPanel(stage, "TextPanel",
                                  {0, -214, 664, 214, Align::kCenter, Align::kTop}, "Ui/panelDark"))
                      .object();
  PopsIn(panel);
  // Each line is hidden by itself, so showing the panel brings up only its plate, and the lines
  // can follow one at a time.
  const auto line = [](Object& parent, const char* name, const Place& place,
                       const LabelOptions& options) -> Text& {
    Text& text = Hidden(AddLabel(parent, name, place, "", options));
    PopsIn(text);
    return text;
  };
  chest.eventText = line(panel, "EventText", {0, -52, -70, 62, Align::kTop}, {.size = 46});
  chest.eventText2 =
      line(panel, "EventText2", {0, -130, -70, 100, Align::kTop}, {.size = 42, .wrap = true});
  chest.eventText3 = line(panel, "EventText3", {0, -222, -70, 84, Align::kTop},
                          {.size = 28, .color = RampOf(Hue::kGold).light, .wrap = true});
  chest.textPanel = panel;

  // This line and the button hang on the stage, so they can show without the panel.
  chest.coText = line(stage, "CoText", {0, -536, 540}, {.size = 42, .color = kSunGold});
  auto& button = Hidden(AddButton(stage, "CoButton", {0, -614},
                                  {.text = "Continue",
                                   .onClick = Bind(chest, &Chest::ShutdownScene),
                                   .shortcuts = {Key::kSpace, Key::kReturn, Key::kXboxA}}));
  PopsIn(button);
  chest.coButton = button.object();
}

}  // namespace

Object& AddVanishing(Parent parent, std::string name, const Place& place, float seconds) {
  Object& group = Hidden(AddGroup(parent, std::move(name), place)).object();
  // Runs from 1 to 0 in `seconds`: 2.2 for the prizes, down to 0.2 for the characters of the
  // preview.
  group.Add<FadeCanvasGroup>(seconds, 1, 0);
  return group;
}

void BuildChestScene(Object& scene) {
  auto& chest = scene.AddChild("AdventureEventManager").Add<Chest>();
  Object& canvas = AddCanvas(scene, "MainCanvas").object();
  AddBackground(canvas, "Background", "Chest/sky");
  AddZones(canvas, chest);

  // The light and the stage share a place but are separate nodes, so that the rain falls between
  // them, in front of the rainbow and behind the chest.
  Object& light = AddNode(canvas, "Light", kStagePlace);
  auto& rainbow = Hidden(AddPicture(light, "Rainbow", {0, 250, 980}, "Chest/rainbow"));
  rainbow.object().Add<FadeImage>(1.5f);
  chest.rainbow = rainbow.object();
  AddShine(light, chest);
  AddRain(canvas, chest);

  Object& stage = AddNode(canvas, "Stage", kStagePlace);
  AddPicture(stage, "Island", {0, -130}, "Chest/island");
  AddInvitation(stage, chest);
  AddChest(stage, chest);
  AddFriendsParade(stage, chest);
  AddFace(stage, chest);
  AddPrizes(stage, chest);
  chest.loveLetter = AddLoveLetter(stage, kPaperPlace, chest);
  chest.valuablePaper = AddValuablePaper(stage, kPaperPlace);
  AddLines(stage, chest);

  // The shows come last and straight on the canvas, so they cover the whole scene while they play.
  AddPreview(canvas, chest);
  AddTelevision(canvas, chest);
}

}  // namespace nivalune
