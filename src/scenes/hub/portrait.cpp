/*
 * Builds a portrait as a stack of pictures on a square: tile, girl, frame, then the accessories,
 * which start hidden. One template serves both public functions, which differ only in the
 * component that they put on the square. The tile, the girl and the name start empty, and the
 * component keeps them to fill in later.
 */
#include "scenes/hub/portrait.h"

#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

constexpr float kFrameShare = 136 / kPixelsPerUnit;

template <class Portrait>
Portrait& Add(Parent parent, std::string name, Place place, const PortraitOptions& options) {
  // The place is a copy, so its height can be overwritten; whatever height the caller gave is
  // dropped.
  const float side = place.height = place.width;
  Object& square = AddNode(parent, std::move(name), place);
  auto& portrait = square.Add<Portrait>();
  portrait.tile = AddPicture(square, "Tile", {0, 0, side, side}, {});
  portrait.profilePic = AddPicture(square, "ProfilePic", {0, 0, side, side}, {});
  AddPicture(square, "Frame", {0, 0, side * kFrameShare}, "Hub/tileFrame");

  // The accessory tables count in sides of the square.
  Object& worn = AddNode(square, "Worn", {});
  // After this scale a length of 1 is the full side. An accessory whose sprite is 0.5 units wide
  // thus covers half the square, whatever the portrait's size.
  worn.scale = {side, side};
  const auto accessory = [&worn](const char* objectName, Picture picture) -> Object& {
    return Hidden(AddPicture(worn, objectName, {0, 0, picture.sprite.WorldSize().x}, picture))
        .object();
  };
  portrait.choker = accessory("Choker", "Wear/choker");
  portrait.catEars = accessory("CatEars", "Wear/catEars");
  portrait.ribbon = accessory("Ribbon", "Wear/ribbon");

  if (options.nameSize > 0) {
    // The offset grows with the text, so that larger names keep clear of the picture: a size of 25
    // puts the name 18 below the lower edge.
    portrait.nameText = AddLabel(AddNode(square, "Canvas"), "NameText",
                                 {0, -0.72f * options.nameSize, 0, 0, Align::kBottom}, "",
                                 {.size = options.nameSize});
  }
  return portrait;
}

}  // namespace

GirlPortrait& AddPortrait(Parent parent, std::string name, const Place& place,
                          const PortraitOptions& options) {
  return Add<GirlPortrait>(parent, std::move(name), place, options);
}

GirlProfilePic& AddGirlProfilePic(Parent parent, std::string name, const Place& place,
                                  const PortraitOptions& options) {
  return Add<GirlProfilePic>(parent, std::move(name), place, options);
}

}  // namespace nivalune
