/*
 * Finds a theme's pictures under names built by PictureName. Fill, top and frame are looked up
 * directly, while the numbered decorations may be absent.
 */
#include "scenes/run/scenery/theme.h"

#include <fmt/format.h>

namespace nivalune {
namespace {

Sprite IfThere(const std::string& name) { return HasSprite(name) ? FindSprite(name) : Sprite(); }

// The count so far is the next number, so numbering starts at 0 and may have no gap: with 0, 1 and
// 3 present, the search ends at 2.
std::vector<DecorPiece> Numbered(const std::string& stem) {
  std::vector<DecorPiece> pieces;
  for (;;) {
    const DecorPiece piece = DecorPiece::Find(stem + std::to_string(pieces.size()));
    if (!piece.picture) return pieces;
    pieces.push_back(piece);
  }
}

}  // namespace

DecorPiece DecorPiece::Find(const std::string& name) {
  // The swaying picture wins over the plain one. A glow alone does not make a piece.
  const Sprite swaying = IfThere(name + ".sway");
  return {swaying ? swaying : IfThere(name), static_cast<bool>(swaying), IfThere(name + ".glow")};
}

Theme::Theme(std::string_view name)
    : fill(FindSprite(PictureName(name, "ground/fill"))),
      top(FindSprite(PictureName(name, "ground/top"))),
      frame(FindSprite(PictureName(name, "ground/frame"))),
      specks(Numbered(PictureName(name, "ground/speck"))),
      tufts(Numbered(PictureName(name, "ground/tuft"))),
      hangers(Numbered(PictureName(name, "ground/hanger"))) {}

bool Theme::Exists(std::string_view name) { return HasSprite(PictureName(name, "ground/fill")); }

std::string Theme::PictureName(std::string_view theme, std::string_view piece) {
  return fmt::format("Scenery/{}/{}", theme, piece);
}

}  // namespace nivalune
