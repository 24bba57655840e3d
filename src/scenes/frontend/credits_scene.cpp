/*
 * Builds the credits: a long roll of rows, a thank-you text and a farewell picture, with handles
 * to them given to the CreditsManager. The Roll stacks rows downwards in one panel, so the order
 * of the calls is the order on screen, and moving that panel moves the whole roll. What is shown
 * depends on the save data, read once while building: the heroine's name, and whether the last
 * card has a reel.
 */
#include "core/effects/scrolling_object.h"
#include "core/game_control.h"
#include "core/tables/girl_data.h"
#include "core/tables/ids.h"
#include "frontend/cut_scenes/story_scenes.h"
#include "hub/panels/reel_lines.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/tale_sets.h"

namespace nivalune {

namespace {

constexpr int kFriendsInRow = 5;

struct Credit {
  const char* role;
  const char* names;
};

constexpr Credit kPackages[] = {
    {"Window and physics", "SDL, Box2D"},
    {"Letters", "M PLUS and DejaVu fonts, FreeType, HarfBuzz"},
    {"Pictures", "librsvg, libpng, Pillow, NumPy, zstd, iso-flags"},
    {"Instruments", "MuseScore General, after FluidR3"},
    {"Sound", "SDL, libsndfile, FluidSynth, abcMIDI, SoX"},
    {"Files and the web", "libcurl, OpenSSL, pugixml, nlohmann JSON, fmt"},
};

// The roll, which is filled from the top down.
class Roll {
 public:
  // Holds the panel by reference and is needed just while building; the rows belong to the panel.
  explicit Roll(Object& panel) : panel_(panel) {}

  Object& Row(float height) {
    // Rows are placed by their centres, hence the half height. The first row, 340 high, is centred
    // at 700 - 170 = 530, and the heading of 160 after it at 360 - 80 = 280.
    Object& row = AddNode(panel_, "Row", {0, -depth_ - height / 2, 720, height});
    Widget::Of(row).cullMargin = 40;
    depth_ += height;
    return row;
  }
  void Heading(const char* title, Hue hue) { AddRibbon(Row(160), "Heading", {0, -14}, title, hue); }

 private:
  Object& panel_;
  // The logo is already in view when the roll begins.
  float depth_ = -700;
};

void AddPlayer(Object& row, float x, float size, const std::string& picture,
               const std::string& name) {
  Image& tile = AddPicture(row, "Tile", {x, 18, size, size}, "Hub/tileViolet");
  AddPicture(tile, "Picture", kFillParent, picture);
  AddPicture(tile, "Frame", kFillParent, "Hub/tileFrame");
  AddLabel(tile, "Name", {0, -20, size + 24, 0, Align::kBottom}, name,
           {.size = std::max(size / 6, kSmallestText)});
}

void AddCast(Roll& roll) {
  roll.Heading("Starring", Hue::kPink);
  Object& heroines = roll.Row(260);
  // Her name is the story's last secret.
  AddPlayer(heroines, -130, 200, GirlData::GirlPicName(kHeroineID),
            Gd().level99CutsceneShown || Gd().gameClear ? "Zorine" : "Blue");
  AddPlayer(heroines, 130, 200, GirlData::GirlPicName(kIchikaID), GirlData::GetGirlName(kIchikaID));
  Object& elders = roll.Row(240);
  AddPlayer(elders, -210, 170, "Chat/Vada", "Vada");
  AddPlayer(elders, 0, 170, "Shop/Solomon", "Solomon");
  AddPlayer(elders, 210, 170, "Shop/Billy", "Billy");
  Object& giants = roll.Row(340);
  AddPicture(giants, "Zadov", {-150, 30, 380}, "Tale/zadov");
  AddLabel(giants, "Name", {-150, -140}, "Zadov");
  AddPicture(giants, "Infinity", {190, 24, 230}, "Tale/infinityOrb");
  AddLabel(giants, "Name", {190, -140}, "Infinity");

  roll.Heading("With all their friends", Hue::kBlue);
  // Relies on the friends' ids lying without gaps between Ichika's and the heroine's, both of whom
  // have been shown above. The last row takes whatever is left over.
  for (int first = kIchikaID + 1; first < kHeroineID; first += kFriendsInRow) {
    Object& row = roll.Row(156);
    const int count = std::min(kFriendsInRow, kHeroineID - first);
    for (int i = 0; i < count; ++i) {
      // Centres the row whatever its count: five friends run from -272 to 272 in steps of 136, and
      // two stand at -68 and 68.
      AddPlayer(row, (i - (count - 1) / 2.f) * 136, 110, GirlData::GirlPicName(first + i),
                GirlData::GetGirlName(first + i));
    }
  }
}

// Before the game is cleared there is no farewell to show, so the last card only promises one.
void AddSeeYouReel(Object& thanks) {
  constexpr const char* kWhen[] = {"yesterday", "never",     "too late", "long ago", "in a dream",
                                   "forever",   "tomorrow!", "someday",  "too soon"};
  auto& panel = AddPanel(thanks, "SeeYouReel", {0, -310, 520, 220});
  AddLabel(panel, "SeeYou", {0, 56}, "See you", {.size = 40, .color = kInk});
  // As high as SetupReelLines::kReelHeight, so that the clipped window and the reel's own measure
  // stay in step.
  Object& window = AddNode(panel, "Window", {0, -28, -40, SetupReelLines::kReelHeight});
  window.Add<WidgetClip>();
  window.Add<SetupReelLines>();
  // The lines are made on top of one another in the middle of the window; spreading them out is
  // left to the reel.
  for (const char* line : kWhen) AddLabel(window, line, {}, line, {.size = 52, .color = kInk});
}

}  // namespace

void BuildCreditsScene(Object& scene) {
  auto& credits = scene.AddChild("CreditsManager").Add<CreditsManager>();
  Object& canvas = AddTheatre(scene);
  // Relies on AddTheatre having made a child of this name.
  credits.bgNightSky = canvas.Child("NightSky");
  AddLand(canvas, "Title/far", 8, Color::Hex(0xA898D0));
  credits.creditsPanel = AddNode(canvas, "CreditsPanel", {0, 0, 1, 1, Align::kBottom});
  // The panel must be assigned before this, as the roll keeps a reference to the object behind the
  // handle.
  Roll roll(*credits.creditsPanel);
  AddPicture(roll.Row(340), "Logo", {}, "Title/logo");
  AddCast(roll);
  roll.Heading("Made with", Hue::kGreen);
  for (const Credit& credit : kPackages) {
    Object& row = roll.Row(130);
    AddLabel(row, "Role", {0, 26}, credit.role, {.size = 28, .color = kSunGold});
    AddLabel(row, "Names", {0, -16, 670}, credit.names, {.size = 28});
  }

  credits.thankYouText = Hidden(AddLabel(canvas, "ThankYouText", {0, 330, 640, 0},
                                         "Thank you for playing!", {.size = 54}))
                             .object();
  PopsIn(*credits.thankYouText);
  // A child of the thank-you text, so it is hidden and shown together with it.
  if (!Gd().gameClear) AddSeeYouReel(*credits.thankYouText);
  // Built whether or not the game is cleared, and hidden until it is wanted.
  Object& farewell = Hidden(AddNode(canvas, "SayonaraImage"));
  credits.sayonaraImage = farewell;
  Bobs(AddActor(farewell, "Tale/farewell", {0, 190}, 1, Align::kCenter), 8);
  AddActor(farewell, "Title/hill", {0, 300});
  AddFriends(farewell, 330);
  AddActor(farewell, "Tale/zorineBow", {0, 250}, 0.46f);
  AddFallingPetals(farewell);
}

}  // namespace nivalune
