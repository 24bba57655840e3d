// The secret slides, the cut-in, and the hub's cards that nothing in the story calls up.

#include <fmt/format.h>

#include "core/effects/fades.h"
#include "core/effects/pulses.h"
#include "core/game_control.h"
#include "core/navigation/change_chapter.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/tip.h"
#include "hub/panels/moe_cutin.h"
#include "hub/panels/small_panels.h"
#include "scenes/hub/dialogue.h"
#include "scenes/hub/hub_scene.h"
#include "scenes/hub/portrait.h"

namespace nivalune {
namespace {

// One page of the album. The texts are literals, so the pointers stay valid as long as the program
// runs.
struct Slide {
  const char* title;
  // In the photograph; 0 for a page without one.
  int girlID;
  // On a page with a girl, a small sticker on her photograph; otherwise the page's main picture.
  const char* picture;
  const char* words;
};
// Each of the first six leads up to the cut-in that follows it.
constexpr Slide kSlides[] = {
    {"Top Secret", 0, "Ui/trophy",
     "Every medal, every tier! You have earned a peek at the realm's photo album.\n\nFirst, a "
     "certain someone who insisted on going first, and on eleven retakes..."},
    {"The Fencer", 11, "Items/01",
     "Erika said she would never, ever touch a sword.\n\nShe now polishes it twice a day and has "
     "named it Sir Pointy."},
    {"The Champion", 44, "Items/05",
     "Yuria won the realm's first sports day.\n\nIn a place with no time every race is a draw, but "
     "nobody was brave enough to tell her."},
    {"The Surprise", 55, "Items/09",
     "Rina practised her grand entrance behind door 55 for the whole of eternity.\n\nIt would be "
     "rude not to watch it once more."},
    {"The Helper", kAiriID, "Items/13",
     "Airi gave away her four best gems to a stranger with no name.\n\nShe says it was the best "
     "trade she ever made."},
    {"The Runner", kHeroineID, "Items/14",
     "And last, the girl who forgot her own name, but never forgot a single friend.\n\nSay cheese, "
     "Zorine!"},
    {"One More", 0, "Ui/heart",
     "The album's last page is empty. It is saved for the one who made every jump and opened every "
     "door.\n\nThat's you."},
    {"Thank You", 0, "Ui/star",
     "From all ninety-nine of us, one heroine and a sleepy dragon:\n\n<b>thank you for playing "
     "Nivalune!</b>"}};

// The pages share one place and lie exactly on one another, so they can be read only when shown
// one at a time. The page number counts from 0.
Object& AddSlide(Object& canvas, const Slide& slide, int page) {
  constexpr float kPictureY = 190;
  auto& panel = AddPanel(canvas, "Slide", {0, 20, 660, 900});
  Spins(AddPicture(panel, "Rays", {0, kPictureY, 520}, "Ui/rays", {.color = kSunGold}), 8);
  AddRibbon(panel, "Title", {.anchor = Align::kTop}, slide.title, Hue::kViolet);
  if (slide.girlID > 0) {
    auto& photo = AddPanel(panel, "Photo", {0, kPictureY, 350, 380}, "Ui/panelWhite");
    // Neighbouring photographs lean opposite ways: page 1 is turned by 4, page 2 by -4.
    photo.object().rotation = page % 2 ? 4 : -4;
    // The girl is fixed by the table, so she is dressed at once and nothing has to keep the
    // portrait.
    AddPortrait(photo, "Portrait", {0, 20, 280}).Dress(slide.girlID);
    AddPicture(photo, "Sticker", {150, -140, 140}, slide.picture);
  } else {
    AddPicture(panel, "Picture", {0, kPictureY, 210}, slide.picture);
  }
  // The photograph's lower edge is at 190 - 380 / 2 = 0, the middle of the panel and 450 below its
  // top. An inset of 490 starts the words 40 below that.
  AddBody(panel, "Text", Inset(48, 490, 48, 84), slide.words,
          {.size = 32, .align = Align::kCenter});
  // Readers count from 1, so page 0 shows "1 / 8". The total follows the table when slides are
  // added.
  AddLabel(panel, "Page", {0, 62, 0, 0, Align::kBottom},
           fmt::format("{} / {}", page + 1, std::size(kSlides)), {.size = 24, .color = kDusk});
  return panel.object();
}

// The number and the name start empty, and ChangeChapter holds both labels to write them. The word
// "Chapter" above them is fixed.
Object& AddChapterCard(Object& canvas) {
  Object& panel = AddFadingPanel(canvas, "ChangeChapterPanel", 1.2f);
  auto& card = panel.Add<ChangeChapter>();
  // The backdrop lets presses through, so the card doesn't block what lies beneath it.
  AddBackdrop(panel, "Backdrop", 0.85f).blocksPresses = false;
  AddPicture(panel, "Rays", {0, 80, 620}, "Ui/rays", {.color = kWhite.WithAlpha(0.3f)});
  AddLabel(panel, "Chapter", {0, 210}, "Chapter", {.size = 48});
  card.chapterText = AddLabel(panel, "ChapterText", {0, 80}, "", {.size = 160, .color = kSunGold});
  card.chapterName = AddRibbon(panel, "ChapterName", {0, -90, 600}, "").text;
  return panel;
}

void AddSeekPanel(Object& canvas) {
  Object& panel = AddFadingPanel(canvas, "SeekPanel", 1.2f);
  AddBackdrop(panel, "Backdrop", 0.85f);
  // The component keeps this label alone; the text below it stays as written here.
  panel.Add<SeekPanel>().collectionText =
      AddLabel(panel, "CollectionText", {0, 100}, "Hide and...", {.size = 84, .color = kSunGold});
  AddBody(panel, "Text", {0, -60, 560},
          "Ninety-nine friends are hidden in a realm beyond time. Ready or not, here you come!",
          {.size = 32, .color = kWhite, .align = Align::kCenter});
}

void AddSpEventPanel(Object& canvas) {
  // The backdrop is the root of the card. Hiding it hides the panel too, and the component sits on
  // it, not on the panel.
  auto& backdrop = Hidden(AddBackdrop(canvas, "SpEventPanel"));
  auto& event = backdrop.object().Add<SpEventPanel>();
  auto& panel = AddPanel(backdrop, "Panel", {0, 0, 600, 440});
  AddRibbon(panel, "Title", {.anchor = Align::kTop}, "Special Event", Hue::kGold);
  AddPicture(panel, "Star", {0, 100, 96}, "Ui/star");
  AddBody(panel, "Text", {0, 0, -100}, "A wish has come true, and a new star shines in the sky.",
          {.align = Align::kCenter});
  AddButton(panel, "CloseButton", {0, 90, 0, 0, Align::kBottom},
            {.text = "Close", .onClick = Bind(event, &SpEventPanel::CloseSpEventPanel)});
}

}  // namespace

void AddSidePanels(Object& canvas, CollectionController& hub) {
  hub.changeChapterPanel = AddChapterCard(canvas);
  AddSeekPanel(canvas);
  AddSpEventPanel(canvas);
}

// Turns the object it is given into a canvas of its own and registers it with the game control,
// through which it can be reached from outside the hub.
void BuildMoeCutin(Object& canvas) {
  // The order of 310 lies above the slides' 300, so a cut-in covers the page that led up to it.
  Hidden(canvas).Add<Canvas>().order = kCutInOrder;
  canvas.Add<WidgetGroup>();
  auto& cutIn = canvas.Add<MoeCutin>();
  cutIn.movingBg = AddNode(canvas, "Background").Add<DriftingPattern>();
  // The background takes the presses, so that they don't reach the slides beneath during a cut-in.
  cutIn.movingBg->blocksPresses = true;
  // No picture is set yet; cutIn.cgImage is the handle for choosing one.
  cutIn.cgImage = AddPicture(canvas, "Picture", {0, 0, 720, 1060}, {});
  Gc().moePanel = canvas;
}

void BuildSecretPanel(Object& canvas) {
  // Above the hub's panels (50) and tips (150), but below the cut-in (310).
  Hidden(canvas).Add<Canvas>().order = kSecretOrder;
  canvas.Add<WidgetGroup>();
  // A slower fade than the 0.8 seconds that AddFadingPanel uses by default.
  canvas.Add<FadeCanvasGroup>(2.f);
  auto& secret = canvas.Add<SecretPanel>();
  AddBackground(canvas, "Background", "Hub/backdrop").blocksPresses = true;
  for (const Slide& slide : kSlides) {
    // The slide's distance from the start of the table is its page number. This works only because
    // the loop takes references: a copy would lie outside the table. The pages are stored in the
    // table's order.
    secret.secretText.emplace_back(AddSlide(canvas, slide, &slide - kSlides));
  }
  // One hint serves all the pages. They end at 20 - 450 = -430, so at -500 it stays clear below
  // them.
  AddLabel(canvas, "Hint", {0, -500}, ForThisDevice("Tap to turn the page"))
      .object()
      .Add<PulsingText>(0.08f, 1.06f);
  Gc().secretPanel = canvas;
}

}  // namespace nivalune
