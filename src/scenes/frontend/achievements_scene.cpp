#include "frontend/achievements/ach_manager.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/staging.h"
#include "scenes/top_bar/top_bar.h"

namespace nivalune {

namespace {

constexpr Vec2 kCell{344, 250};
constexpr float kDiscHeight = 42;

// A medal not yet earned leaves its empty place and its name on show.
Kamon& AddMedal(Object& board, const Medal& medal, int index) {
  const std::string name(medal.name);
  const Place place{(index % 2 - 0.5f) * kCell.x, (1.5f - index / 2) * kCell.y, kCell.x, kCell.y};
  Image& plaque = AddPanel(board, "Plaque", place, "Ui/panelDark");
  AddPicture(plaque, "Hollow", {-84, kDiscHeight, 130}, "Medal/disc",
             {.color = kInk.WithAlpha(0.6f), .flat = true});
  AddPicture(plaque, "Unknown", {-84, kDiscHeight, 56}, "Ui/question",
             {.color = kWhite.WithAlpha(0.4f)});
  AddLabel(plaque, "Title", {70, kDiscHeight, 156, 90}, std::string(medal.title),
           {.size = 26, .wrap = true});

  Object& shown = AddNode(plaque, name);
  auto& kamon = shown.Add<Kamon>(medal);
  AddPicture(shown, "Ribbon", {-84, kDiscHeight + 4, 160}, "Medal/ribbon");
  kamon.boxWhite = AddPicture(shown, "BoxWhite", {-84, kDiscHeight, 144}, "Medal/disc");
  AddPicture(shown, "Emblem", {-84, kDiscHeight, 110}, "Medal/" + name);
  kamon.achText = AddLabel(shown, "AchText", {0, -66, -44, 66}, "",
                           {.size = 24, .color = kCream, .wrap = true});
  AddTapArea(shown, name + "Button", kFillParent, [&kamon] { AchManager::ChangeAch(kamon); });
  return kamon;
}

}  // namespace

void BuildAchievementsScene(Object& scene) {
  auto& manager = scene.AddChild("AchManager").Add<AchManager>();
  Object& canvas = AddCanvas(scene, "AchCanvas").object();
  AddNightSky(canvas);
  AddLand(canvas, "Title/far", 5);
  Object& board = AddNode(canvas, "Board", {0, -kTopBarHeight / 2 - 16, 720, 4 * kCell.y});
  AddRibbon(board, "Heading", {0, 40, 0, 0, Align::kTop}, "Achievements", Hue::kGold);
  manager.pointsText =
      AddLabel(board, "PointsText", {0, -24, 0, 0, Align::kBottom}, "", {.color = kSunGold});
  int index = 0;
  for (const Medal& medal : Medals())
    manager.achievements.emplace_back(AddMedal(board, medal, index++));

  Image& note = Hidden(AddPanel(board, "AllYourText", {0, 0, 580, 190}));
  AddBody(note, "Text", Inset(34), "All your medals will shine here.\nGo and rescue some friends!",
          {.size = 32, .align = Align::kCenter});
  manager.allYourText = note.object();
}

}  // namespace nivalune
