/*
 * Opens one font file with both FreeType, which draws the glyphs, and HarfBuzz, which tells how
 * far the pen moves. Advance shapes a pair of characters once and remembers the result as a share
 * of the font size. Render draws the letter and, for an outline, a stroked copy into which the
 * letter is merged. Both methods reuse state in the handles, the buffer and the face's size and
 * transform, so calls on one Typeface must not overlap.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <stdexcept>

namespace nivalune {
namespace {

// FreeType measures the stroke's radius in 64ths of a pixel, so an outline of 2.5 pixels is passed
// as 160.
constexpr int kSubpixels = 64;
constexpr FT_Fixed kOne = 0x10000;

// Characters are drawn one by one, so none may merge with its neighbour.
constexpr hb_feature_t kNoLigatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
    {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u},
    {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u},
};

// Turns `glyph` into pixels and frees it.
GlyphBitmap Rasterise(FT_Glyph glyph) {
  GlyphBitmap result;
  // On success this frees the outline and puts the bitmap in `glyph`; on failure `glyph` is left
  // as it was. Either way one FT_Done_Glyph is right, and a failure gives an empty bitmap.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* source = reinterpret_cast<FT_BitmapGlyph>(glyph);
    result.left = source->left;
    result.top = source->top;
    result.width = static_cast<int>(source->bitmap.width);
    result.height = static_cast<int>(source->bitmap.rows);
    for (int y = 0; y < result.height; ++y) {
      // Rows in the source may be padded, so the step is the pitch, while the copy is packed to
      // the width.
      const uint8_t* row = source->bitmap.buffer + y * source->bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

// A stroke follows the edge only; this closes the gap down the middle of a thick stem.
void FillStroke(GlyphBitmap& stroke, const GlyphBitmap& fill) {
  for (int y = 0; y < fill.height; ++y) {
    for (int x = 0; x < fill.width; ++x) {
      // Both bitmaps are measured from the same pen. With lefts of 2 and -1, the fill's column 0
      // falls on the stroke's column 3; with tops of 10 and 12, its row 0 falls on row 2.
      const int column = x + fill.left - stroke.left;
      const int row = y + stroke.top - fill.top;
      if (column < 0 || column >= stroke.width || row < 0 || row >= stroke.height) continue;
      uint8_t& target = stroke.coverage[row * stroke.width + column];
      // The larger value, not the sum, which could overflow a byte where soft edges overlap.
      target = std::max(target, fill.coverage[y * fill.width + x]);
    }
  }
}

}  // namespace

struct Typeface::Handles {
  // Runs also when the constructor of Typeface throws, with `shaper` still null, which HarfBuzz
  // accepts. Closing the library frees the face with it.
  ~Handles() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
};

Typeface::Typeface(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles_->library) != 0 ||
      FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face) != 0) {
    throw std::runtime_error("cannot read the font " + file.string());
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  // The font holds its own reference to the face, and the face to the blob, so ours can be dropped
  // at once.
  handles_->shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

// Defined here because the unique_ptr can delete Handles only where that type is complete.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const { return FT_Get_Char_Index(handles_->face, code) != 0; }

float Typeface::Advance(char32_t code, char32_t next) {
  // The pair forms one key, `code` in the upper half and `next` in the lower. A new entry starts
  // at 0, which stays if shaping yields no glyph.
  const auto [entry, isNew] = advances_.try_emplace(uint64_t{code} << 32 | next);
  if (!isNew) return entry->second;

  hb_buffer_t* buffer = handles_->buffer;
  const uint32_t pair[] = {code, next};
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, pair, next ? 2 : 1, 0, -1);
  // Clearing the buffer has also reset its direction and script, and shaping needs a direction.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(handles_->shaper, buffer, kNoLigatures, std::size(kNoLigatures));
  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  if (count > 0) {
    // The shaper's scale is left at font units, so an advance of 1000 in a face of 2000 units per
    // em gives 0.5.
    entry->second = static_cast<float>(positions[0].x_advance) / handles_->face->units_per_EM;
  }
  return entry->second;
}

GlyphBitmap Typeface::Render(char32_t code, int size, float outline, bool italic) {
  FT_Face face = handles_->face;
  // The slant moves a point right by a fifth of its height: 10 pixels up, it shifts by 2.
  FT_Matrix slant{kOne, italic ? kOne / 5 : 0, 0, kOne};
  // The transform stays on the face, so upright text must set it too, or it would inherit the
  // slant of an italic glyph drawn before.
  FT_Set_Transform(face, &slant, nullptr);
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
      FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  FT_Stroker stroker = nullptr;
  if (outline <= 0 || FT_Stroker_New(handles_->library, &stroker) != 0) return Rasterise(glyph);

  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph edge = glyph;
  // Passing false keeps the original glyph alive, since the letter is still needed for the fill.
  // Each of the two is then freed by its own Rasterise.
  const bool stroked = FT_Glyph_Stroke(&edge, stroker, false) == 0;
  FT_Stroker_Done(stroker);
  if (!stroked) return Rasterise(glyph);
  GlyphBitmap result = Rasterise(edge);
  FillStroke(result, Rasterise(glyph));
  return result;
}

}  // namespace nivalune
