/*
 * Builds the title screen in three layers: a canvas behind with the sky, the land and the logo,
 * the moon, stars and petals as sprites in the world, and a canvas in front with the buttons and
 * panels. The camera comes first, because its size tells where the top and side edges of the world
 * are, and the moon, the stars and the gust are placed from them. What the menu later shows, hides
 * or changes is handed to the fields of MainMenuManager along the way.
 */
#include "core/effects/blinks.h"
#include "core/effects/puffs.h"
#include "core/effects/pulses.h"
#include "core/effects/scrolling_object.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "frontend/title/main_menu_manager.h"
#include "frontend/title/night_sky.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/menu_panels.h"
#include "scenes/frontend/tale_sets.h"
#include "scenes/particles.h"
#include "scenes/top_bar/top_bar.h"

namespace nivalune {

namespace {

// Small enough that the row of nine stars fits across a phone.
constexpr float kSkyPixelsPerUnit = 76;
// In pixels from the middle of the screen's top edge.
constexpr Vec2 kMoonPlace{200, -108};
// Divided by kSkyPixelsPerUnit, -304 puts the first star 4 units left of the middle.
constexpr Vec2 kFirstStarPlace{-304, -290};
constexpr Color kMoonGlow = Color::Hex(0xFFB8E4);

SpriteRenderer& AddSkySprite(Object& object, const char* picture, float scale = 1) {
  auto& renderer = object.Add<SpriteRenderer>(picture);
  // A picture of 76 pixels becomes one unit wide, so that sprites in the world match the scale of
  // the canvas. The factor goes into the size and leaves the object's own scale alone.
  renderer.size = renderer.sprite.PixelSize() * (scale / kSkyPixelsPerUnit);
  return renderer;
}

// Handed to StarCon as the recipe for a star.
void BuildStar(Object& star) {
  star.tag = kTagStar;
  star.scale = SingleStar::kOriginalSize;
  AddSkySprite(star, "Title/star", 1.6f);
  star.Add<Collider>(Shape::Circle(1), ColliderOptions{.trigger = true});
  star.Add<SingleStar>();
}

// The moon and the stars stand in the world, where presses find their colliders.
void AddMoonAndStars(Object& scene, const Camera& camera, Object& canvas) {
  // The camera's size is half the height of the view, so this is the middle of its top edge.
  const Vec2 top{0, camera.size};
  Object& moon = scene.AddChild("Moon", top + kMoonPlace / kSkyPixelsPerUnit);
  moon.tag = kTagMoon;
  AddSkySprite(moon, "Title/moon");
  moon.Add<Collider>(Shape::Circle(1.2f), ColliderOptions{.trigger = true});
  // Both effects are added switched off, ready for later, so the moon starts out still.
  moon.Add<BlinkingSprite>(kWhite, kMoonGlow, 0.8f).SetEnabled(false);
  moon.Add<PulseSprite>(0.15f, 1.12f, 1, 0, true).SetEnabled(false);
  // The label is on the canvas while the moon is in the world. Sharing kMoonPlace.y keeps them
  // level, and the right-hand pivot makes the text end at x 110, left of the moon at 200, however
  // long it gets.
  moon.Add<SingleMoon>().countdownTimer = Hidden(
      AddLabel(canvas, "CountdownTimer", {110, kMoonPlace.y, 0, 0, Align::kTop, Align::kRight}, "",
               {.size = 38, .color = kSunGold, .align = Align::kRight}));
  scene.AddChild("Stars", top + kFirstStarPlace / kSkyPixelsPerUnit).Add<StarCon>(BuildStar);
  scene.AddChild("TouchManagerStar").Add<TouchManagerStar>();
}

// A gust of petals crosses the title as it opens.
void AddGust(Object& scene, const Camera& camera) {
  constexpr int kPetals = 16;
  // Half the width of the view, as baseRatio is height over width.
  const float edge = camera.size / Gc().baseRatio;
  Random& random = engine().decoration;
  for (int i = 0; i < kPetals; ++i) {
    scene.Spawn("Sakura", [&](Object& petal) {
      // They start beyond the right edge, from 0.3 to 4 units out, so they blow in one after
      // another and not as a wall.
      petal.position = {edge + random.Float(0.3f, 4), random.Float(-3, camera.size)};
      BuildPetal(petal, 1);
      petal.Add<SingleSakura>().thrust = random.Float(10, 120);
    });
  }
}

void AddRealm(Object& canvas) {
  // Added before the land and the castle, so it flies behind them. Plays changes its picture and
  // Crosses its x, so the two do not disturb each other; one crossing takes about 33 seconds.
  Image& zadov = AddActor(canvas, "Zadov/fly0", {-420, -250}, 0.42f, Align::kTop);
  Plays(zadov, "Zadov/fly", 9);
  Crosses(zadov, 46, 1500);
  AddLand(canvas, "Title/far", 5);
  Bobs(AddActor(canvas, "Title/castle", {0, -96}, 1, Align::kCenter), 7, 6);
  AddHilltop(canvas);
}

void AddButtons(Object& canvas, MainMenuManager& menu) {
  Button& play = AddButton(canvas, "PlayButton", {0, 218, 420, 116, Align::kBottom},
                           {.text = "Play",
                            .icon = "Ui/play",
                            .hue = Hue::kPink,
                            .onClick = MainMenuManager::PlayButtonPressed,
                            .shortcuts = {Key::kSpace, Key::kReturn, Key::kXboxA},
                            .textSize = 56});
  play.object().Add<PulsingText>(0.05f, 1.04f, 1);
  // The smaller buttons share one row and one size, and differ in what is passed here. The
  // reference that comes back lets the menu keep the button.
  const auto add = [&](const char* name, float x, const char* text, const char* icon, Hue hue,
                       Action press) -> Button& {
    return AddButton(
        canvas, name, {x, 96, 220, 88, Align::kBottom},
        {.text = text, .icon = icon, .hue = hue, .onClick = std::move(press), .textSize = 28});
  };
  add("OptionsButton", -230, "Options", "Ui/gear", Hue::kBlue,
      Bind(menu, &MainMenuManager::OpenOptionsPanel));
  menu.extrasButton = add("ExtrasButton", 0, "Extras", "Ui/star", Hue::kViolet,
                          Bind(menu, &MainMenuManager::OpenExtrasPanel));
  menu.shopButtonEnabled =
      add("ShopButton", 230, "Shop", "Ui/shop", Hue::kOrange, ChangeScene::MenuShopButtonPressed)
          .object();
  // Stands exactly where the open shop button does. The menu holds both, so it can swap one for
  // the other without moving the row.
  Button& closedShop = add("ShopButtonDisabled", 230, "Shop", "Ui/lock", Hue::kOrange, {});
  closedShop.interactable = false;
  menu.shopButtonDisabled = closedShop.object();

  Button& news = Hidden(AddButton(canvas, "NewsButton", {120, -70, 196, 84, Align::kTopLeft},
                                  {.text = "News",
                                   .icon = "Ui/news",
                                   .hue = Hue::kTeal,
                                   .onClick = Bind(menu, &MainMenuManager::NewsButtonPressed),
                                   .textSize = 28}));
  menu.newsButton = news.object();
  // A child of the news button, so it is hidden along with it.
  menu.newNewsIcon =
      AddPicture(news, "NewNewsIcon", {-6, -6, 50, 0, Align::kTopRight}, "Ui/roundRed").object();
  AddPicture(*menu.newNewsIcon, "Mark", {0, 2, 32}, "Ui/alert");
  Bobs(*menu.newNewsIcon, 4, 0.9f);
  menu.versionText = AddLabel(canvas, "VersionText", {0, 26, 0, 0, Align::kBottom}, "",
                              {.size = kSmallestText, .color = RampOf(Hue::kViolet).light});
}

}  // namespace

void BuildMainMenuScene(Object& scene) {
  auto& menu = scene.AddChild("MainMenuManager").Add<MainMenuManager>();
  auto& camera = scene.AddChild("Main Camera").Add<Camera>();
  camera.main = true;
  camera.clearColor = kInk;
  // Half the height of the view in units. The height is 720 times the ratio but at least 1280: a
  // ratio of 2 gives 1440 / 2 / 76, about 9.5, and any ratio below 1.78 gives about 8.4.
  camera.size = std::max(1280.f, 720 * Gc().baseRatio) / 2 / kSkyPixelsPerUnit;

  Object& back = AddCanvas(scene, "SkyCanvas", {.order = -1, .camera = &camera}).object();
  menu.mainMenuBGSO = AddNightSky(back);
  // The sky rests until its sweep is switched on.
  menu.mainMenuBGSO->SetEnabled(false);
  AddRealm(back);
  Bobs(AddActor(back, "Title/logo", {0, 150}, 1, Align::kCenter), 6, 4);

  Object& canvas = AddCanvas(scene, "Canvas").object();
  AddMoonAndStars(scene, camera, canvas);
  AddGust(scene, camera);
  AddButtons(canvas, menu);
  AddSaveTroubleNotice(canvas, 130);
  AddSetAsideNotice(canvas, 200);
  // The panels come after the buttons and notices, so an open one covers them. No extras are
  // passed here, so these options go without the extras' buttons.
  menu.optionsPanel = AddOptionsPanel(canvas, Bind(menu, &MainMenuManager::OptionsPanelClosed));
  menu.extrasPanel = AddExtrasPanel(canvas, menu);
  menu.newsPanel = AddNewsPanel(canvas, menu);
}

}  // namespace nivalune
