/*
 * Turns a finished layout into textured quads and paints them. Draw compares the wanted look and
 * the atlas generation with those of the last build, and has Build refill the two lists of runs
 * only when something differs. A run gathers quads of one texture for a single DrawQuads call.
 * Edges are painted before fills, so no letter's edge covers its neighbour. The layout is not
 * compared, so a new one shows only after Invalidate or another cause to rebuild.
 */
#include "engine/ui/text/text_mesh.h"

#include <algorithm>

#include "engine/graphics/texture_cache.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace nivalune {

void TextMesh::Draw(Painter& painter, GlyphAtlas& atlas, const TextLayout& layout, Look look) {
  // Fading needs no new quads.
  const float alpha = look.color.a;
  look.color.a = 1;
  // The new look at the old scale: it equals look_ only when the scale is all that differs.
  Look resizedFrom = look;
  resizedFrom.pixelsPerUnit = look_.pixelsPerUnit;
  // A still has no later frames in which to make the text's own.
  const bool resized = look_.pixelsPerUnit > 0 && look.pixelsPerUnit != look_.pixelsPerUnit &&
                       resizedFrom == look_ && painter.textures().standIns;
  if (look != look_ || standingIn_ || atlasGeneration_ != atlas.generation()) {
    const bool sameAtlas = atlasGeneration_ == atlas.generation();
    atlasGeneration_ = atlas.generation();
    // Stored before Build, which reads the look from here and not from an argument.
    look_ = look;
    Build(atlas, layout, resized && sameAtlas);
  }
  // The edge lies under the letters too, and would muddy them if it faded no faster.
  for (const Run& run : edges_) {
    // At an alpha of 0.5 the edge is tinted with 0.25 and the letters with 0.5.
    painter.DrawQuads(run.texture, run.quads, {kWhite.WithAlpha(alpha * alpha)});
  }
  for (const Run& run : fills_) {
    painter.DrawQuads(run.texture, run.quads, {kWhite.WithAlpha(alpha)});
  }
}

void TextMesh::Build(GlyphAtlas& atlas, const TextLayout& layout, bool resized) {
  edges_.clear();
  fills_.clear();
  standingIn_ = false;
  const Outline& outline = look_.outline;
  // White space counts towards visibleCharacters too, though it yields no quad.
  const int count = std::min<int>(look_.visibleCharacters, layout.characters.size());
  for (int i = 0; i < count; ++i) {
    const PlacedCharacter& placed = layout.characters[i];
    if (!placed.face) continue;
    const int raster = GlyphAtlas::RasterSize(placed.size * look_.pixelsPerUnit);
    const auto add = [&](std::vector<Run>& runs, float width, float drop, Color color) {
      // The width is keyed in whole hundredths, so 0.11 becomes 11 and widths that round alike
      // share a glyph.
      const GlyphAtlas::Glyph& glyph =
          atlas.Find({placed.face, placed.character.code, raster,
                      static_cast<int>(std::lround(width * 100)), placed.character.italic},
                     resized ? &standingIn_ : nullptr);
      if (!glyph.texture) return;
      auto run = std::ranges::find(runs, glyph.texture, &Run::texture);
      if (run == runs.end()) run = runs.insert(run, {glyph.texture, {}});
      const Rect rect{glyph.rect.min * placed.size, glyph.rect.max * placed.size};
      run->quads.push_back({rect.Moved(placed.pen - Vec2{0, drop * placed.size}), glyph.uv, color});
    };

    const Color fill = placed.character.color.value_or(look_.color);
    // The edge takes on the letter's own alpha, so a character coloured half clear has an edge
    // half as strong.
    const Color edge = outline.color.WithAlpha(outline.color.a * fill.a);
    // The shadow is the grown shape moved down: a drop of 0.07 at size 30 lowers it by 2.1 units.
    if (edge.a > 0 && outline.drop > 0) add(edges_, outline.width, outline.drop, edge);
    if (edge.a > 0 && outline.width > 0) add(edges_, outline.width, 0, edge);
    add(fills_, 0, 0, fill);
  }
}

}  // namespace nivalune
