/*
 * Builds the achievements screen: a board of medal plaques in two columns, with a foot for the
 * points. Each plaque carries a Kamon component, which keeps handles to its own caption and disc,
 * and the AchManager collects these in the order of Medals(). A tap on a plaque passes its Kamon
 * to AchManager::ChangeAch.
 */
#include "core/game_control.h"
#include "frontend/achievements/ach_manager.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/staging.h"

namespace nivalune {

namespace {

constexpr Vec2 kCell{350, 240};
// The centre shared by the ribbon, the disc and the emblem, measured from the middle of the
// plaque.
constexpr Vec2 kDisc{-92, 46};
constexpr Place kCaption{0, -56, -60, 66};
constexpr float kTitleX = 62;
constexpr Color kUnearned = Color::Hex(0xDCC9BC);

void AddTierStars(Parent plaque, const Tiers& earned) {
  for (int tier = 0; tier < kTiers; ++tier) {
    // Tier 1 sits right under the title, so tiers 0, 1 and 2 land at x = 12, 62 and 112.
    const Place place{kTitleX + (tier - 1) * 50, 8, 46};
    AddPicture(plaque, "Tier", place, "Ui/star",
               {.color = earned[tier] ? kWhite : kUnearned, .flat = !earned[tier]});
  }
}

// A medal with no tier earned is hidden whole, so it gives nothing away.
Kamon& AddMedal(Object& board, const Medal& medal, int index) {
  const std::string name(medal.name);
  // The halving of index is a whole-number division, which gives the row. Index 0 lands at (-175,
  // 360), and index 5, in row 2 on the right, at (175, -120). The board has room for four rows, so
  // eight medals.
  const Place place{(index % 2 - 0.5f) * kCell.x, (1.5f - index / 2) * kCell.y, kCell.x,
                    kCell.y + 10};
  Image& plaque = AddPanel(board, name, place);
  auto& kamon = plaque.object().Add<Kamon>(medal);
  AddLabel(plaque, "Title", {kTitleX, 66, 170, 66}, std::string(medal.title),
           {.size = 28, .color = kInk, .wrap = true})
      .style.lineSpacing = 0.85f;
  // The tiers are read once, while the scene is built; the stars do not follow later changes by
  // themselves.
  AddTierStars(plaque, medal.earned(Gd()));
  kamon.achText =
      AddBody(AddPanel(plaque, "Caption", kCaption, "Ui/wellDark"), "AchText", Inset(8, 2, 8, 2),
              "", {.size = 23, .color = kCream, .align = Align::kCenter, .lineSpacing = 0.88f});
  AddPicture(plaque, "Ribbon", {kDisc.x, kDisc.y + 4, 142}, "Medal/ribbon");
  kamon.boxWhite = AddPicture(plaque, "BoxWhite", {kDisc.x, kDisc.y, 132}, "Medal/disc");
  // The medal's name is also its picture's file name, so renaming a medal means renaming its
  // emblem.
  AddPicture(plaque, "Emblem", {kDisc.x, kDisc.y, 100}, "Medal/" + name);
  AddTapArea(plaque, name + "Button", kFillParent, [&kamon] { AchManager::ChangeAch(kamon); });
  return kamon;
}

void AddFoot(Object& board, AchManager& manager) {
  constexpr Place kFoot{0, -48, 700, 104, Align::kBottom};
  auto& foot = AddPanel(board, "Points", kFoot, "Ui/panelDark");
  AddPicture(foot, "Trophy", {-288, 6, 64}, "Ui/trophy");
  manager.pointsBar = AddBar(foot, "Bar", {-70, 6, 340, 30}, Hue::kGold);
  manager.pointsText =
      AddLabel(foot, "PointsText", {212, 7, 200}, "", {.size = 30, .color = kSunGold});

  // Lies in the same place as the points and starts hidden; the manager holds a handle to it.
  Image& note = Hidden(AddPanel(board, "AllYourText", kFoot, "Ui/panelDark"));
  AddLabel(note, "Text", {0, 7}, "All your medals will shine here.\nGo and rescue some friends!",
           {.size = 26, .color = kSunGold})
      .style.lineSpacing = 0.88f;
  manager.allYourText = note.object();
}

}  // namespace

void BuildAchievementsScene(Object& scene) {
  auto& manager = scene.AddChild("AchManager").Add<AchManager>();
  Object& canvas = AddCanvas(scene, "AchCanvas").object();
  AddNightSky(canvas);
  AddLand(canvas, "Title/far", 5);
  Object& board = AddNode(canvas, "Board", {0, -60, 720, 4 * kCell.y});
  AddRibbon(board, "Heading", {0, 44, 0, 0, Align::kTop}, "Achievements", Hue::kGold);
  int index = 0;
  for (const Medal& medal : Medals()) {
    manager.achievements.emplace_back(AddMedal(board, medal, index++));
  }
  AddFoot(board, manager);
}

}  // namespace nivalune
