/*
 * Turns entries of the level map into decoration. DecorTypes maps type names to build functions,
 * which all go through PlaceScaled for position and size and then add what draws the object.
 * BuildHorizon stands apart from that table, since it reads the map's own settings and not an
 * entry. Values that can't be used are reported through Fail on the entry or settings they came
 * from.
 */
#include "scenes/run/scenery/decor_types.h"

#include <fmt/format.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "runner/tags.h"
#include "scenes/run/draw_order.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/scenery/decor_look.h"
#include "scenes/run/scenery/distance_looks.h"
#include "world/run_cloud.h"
#include "world/run_fargrounds.h"
#include "world/view_metrics.h"

namespace nivalune {
namespace {

// The folder goes before the kind in the picture's name: "" for plain decoration, "far/" for
// distant scenery.
DecorPiece PieceOf(const LevelBuild& level, const MapObject& entry, const std::string& folder) {
  const std::string theme = level.ThemeOf(entry);
  const std::string kind = entry.Text("kind");
  const DecorPiece piece = DecorPiece::Find(Theme::PictureName(theme, folder + kind));
  if (!piece.picture) entry.Fail(fmt::format("the theme \"{}\" has no \"{}\"", theme, kind));
  return piece;
}

Object& PlaceScaled(LevelBuild& level, const MapObject& entry, std::string_view name) {
  Object& object = level.Place(entry, name, entry.Feet());
  const float scale = entry.Float("scale", 1);
  // A negative scale would also turn the piece upside down; mirroring has its own property, which
  // negates x alone.
  if (scale <= 0) entry.Fail("\"scale\" must be above 0");
  object.scale = {entry.Bool("mirror") ? -scale : scale, scale};
  return object;
}

void BuildDecor(LevelBuild& level, const MapObject& entry) {
  const int order = entry.Bool("front") ? kOrderDecorInFront : kOrderDecorBehind;
  PlaceScaled(level, entry, "Decor")
      .Add<DecorLook>(PieceOf(level, entry, ""), entry.Tint("tint"), order);
}

void BuildSign(LevelBuild& level, const MapObject& entry) {
  entry.Choice("kind", {"warning", "guide"});
  // Signs come from one common folder and not from the theme, so they look alike in all levels.
  const DecorPiece piece = DecorPiece::Find("Scenery/sign/" + entry.Text("kind", "warning"));
  PlaceScaled(level, entry, "Sign").Add<DecorLook>(piece, entry.Tint("tint"), kOrderDecorBehind);
}

void BuildFar(LevelBuild& level, const MapObject& entry) {
  Object& object = PlaceScaled(level, entry, "Far");
  const Sprite picture = PieceOf(level, entry, "far/").picture;
  object.Add<SpriteRenderer>(picture, kOrderFarScenery).color = entry.Tint("tint");
  if (entry.Bool("drift", true)) object.Add<RunFargrounds>();
}

void BuildCloud(LevelBuild& level, const MapObject& entry) {
  Object& cloud = PlaceScaled(level, entry, "Cloud");
  entry.Choice("kind", {"day", "dark", "dusk"});
  const int order = entry.Bool("front") ? kOrderDecorInFront : kOrderCloud;
  cloud.Add<SpriteRenderer>("Scenery/cloud/" + entry.Text("kind", "day"), order).color =
      entry.Tint("tint");
  cloud.layer = kCloudLayer;
  cloud.Add<Body>(Motion::kKinematic);
  // Meets the bird catcher's layer alone, so the cloud's box doesn't stop runners.
  cloud.Add<Collider>(Shape::Box({1, 0.4f}), ColliderOptions{.meets = LayerBit(kBirdCatcherLayer)});
  const float speed = entry.Float("speed", -0.2f);
  // The sign of the speed becomes the direction: the default -0.2 is passed on as 0.2 and false,
  // while 0.3 gives 0.3 and true.
  cloud.Add<RunCloud>(std::fabs(speed), speed > 0);
}

}  // namespace

void BuildHorizon(LevelBuild& level) {
  const MapObject& settings = level.map.settings;
  const std::string theme = settings.Text("horizon", level.ThemeOf(settings));
  const float height = settings.Float("horizonY", kViewFloor);
  const Color color = settings.Tint("horizonTint");
  // Has to come before the check below, which would take "none" for the name of a theme.
  if (theme == "none") return;
  if (!Theme::Exists(theme)) settings.Fail(fmt::format("unknown horizon \"{}\"", theme));
  const std::string picture = Theme::PictureName(theme, "horizon");
  // A theme need not have a horizon picture; without one the level has no band, and that is no
  // error.
  if (HasSprite(picture)) {
    level.root.AddChild("Horizon").Add<HorizonLook>(FindSprite(picture), height, color);
  }
}

std::span<const ObjectType> DecorTypes() {
  // Static, because the returned span points into this table after the function has ended.
  static constexpr ObjectType kTypes[] = {
      {"decor", BuildDecor}, {"sign", BuildSign}, {"far", BuildFar}, {"cloud", BuildCloud}};
  return kTypes;
}

}  // namespace nivalune
