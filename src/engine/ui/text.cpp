/*
 * Lays out marked-up text, cuts it with an ellipsis if asked, and draws it through a cached mesh.
 * Layout is the hub: it compares the text, style and box with the copies it kept, and parses, sets
 * and cuts again only when one of them differs. Measuring and drawing both go through it. Colour,
 * outline and `visibleCharacters` are not compared there, as Draw hands them to the mesh each
 * time. The fonts and the glyph atlas come from one Typesetter that the engine holds.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/utf8.h"

namespace nivalune {
namespace {

constexpr Color kGreyedEdge = Color::Hex(0x62647E);
constexpr Color kGreyedFill{0.9f, 0.9f, 0.94f, 1};
constexpr float kNarrowest = 0.7f;
constexpr float kSlack = 0.01f;
constexpr std::string_view kEllipsis = "\u2026";

// The fonts and glyphs that all texts of a game share.
struct Typesetter : System {
  void SceneUnloaded() override { atlas.ClearIfLarge(); }

  Fonts fonts{std::filesystem::path(engine().options.assetsDir) / "fonts"};
  GlyphAtlas atlas;
};

// Whether the text fits once narrowed as far as Draw will.
bool Fits(const TextLayout& layout, const TextStyle& style, Vec2 box) {
  // With a least size set, a box 210 wide takes a layout of up to 300, since Draw can squeeze it
  // to 0.7. A side of 0 sets no limit.
  const float widest = style.minSize > 0 ? box.x / kNarrowest : box.x;
  return (box.x <= 0 || layout.size.x <= widest + kSlack) &&
         (box.y <= 0 || layout.size.y <= box.y + kSlack);
}

}  // namespace

int Text::CharacterCount() const { return CountCharacters(StripTags(text)); }

std::string Text::ShownText() const {
  if (style.ellipsis) Layout();  // which finds where the text is cut
  const int kept = style.ellipsis ? kept_ : kAll;
  std::string shown(FirstCharacters(StripTags(text), std::min(visibleCharacters, kept)));
  // The ellipsis counts as the character after the kept ones: with 10 kept, it appears once
  // `visibleCharacters` reaches 11.
  if (visibleCharacters > kept) shown += kEllipsis;
  return shown;
}

const TextLayout& Text::Layout() const {
  const Vec2 box = widget().LocalRect().Size();
  if (text != laidOutText_ || style != laidOutStyle_ || box != laidOutBox_) {
    laidOutText_ = text;
    laidOutStyle_ = style;
    laidOutBox_ = box;
    const std::vector<StyledCharacter> characters = ParseRichText(text);
    layout_ = LayOutText(characters, style, box, engine().Get<Typesetter>().fonts);
    kept_ = kAll;
    if (style.ellipsis && !Fits(layout_, style, box)) CutToFit(characters, box);
    // The mesh was made from the old layout.
    mesh_.Invalidate();
  }
  return layout_;
}

// The longest start of the text that fits with an ellipsis after it.
void Text::CutToFit(const std::vector<StyledCharacter>& characters, Vec2 box) const {
  Fonts& fonts = engine().Get<Typesetter>().fonts;
  // Gives the layout of the first `count` characters with the ellipsis, and how many of them are
  // left once blanks at the cut are dropped, so that the ellipsis follows a word directly.
  const auto layOut = [&](size_t count) {
    while (count > 0 && characters[count - 1].code <= ' ') --count;
    std::vector<StyledCharacter> start(characters.begin(), characters.begin() + count);
    // The ellipsis takes the size, colour and weight of the character it follows.
    StyledCharacter ellipsis = count > 0 ? characters[count - 1] : StyledCharacter{};
    ellipsis.code = U'\u2026';
    start.push_back(ellipsis);
    return std::pair{LayOutText(start, style, box, fonts), count};
  };
  // A binary search: `fits` is the longest start accepted so far and `fails` the shortest refused,
  // at first the whole text, which Layout found too large. Of 100 characters it tries 50, then 25
  // or 75. If no start fits, the ellipsis alone remains, even in a box too small for it.
  size_t fits = 0;
  size_t fails = characters.size();
  auto [best, count] = layOut(0);
  while (fails - fits > 1) {
    const size_t middle = fits + (fails - fits) / 2;
    auto tried = layOut(middle);
    if (!Fits(tried.first, style, box)) {
      fails = middle;
      continue;
    }
    fits = middle;
    best = std::move(tried.first);
    // The count after trimming, not `middle`, because ShownText cuts the plain text by it.
    count = tried.second;
  }
  layout_ = std::move(best);
  kept_ = static_cast<int>(count);
}

void Text::Draw(Painter& painter, const Rect& rect, const WidgetState& state) {
  TextMesh::Look look{color * state.tint, outline, visibleCharacters};
  if (text.empty() || look.color.a <= 0) return;

  // A text may be larger than its rectangle.
  const TextLayout& layout = Layout();
  const Vec2 share{HorizontalShare(style.align), VerticalShare(style.align)};
  const Vec2 corner = rect.min + (rect.Size() - layout.size).Scaled(share);
  if (!painter.Sees(Rect{corner, corner + layout.size}.Grown(style.size))) return;

  if (state.greyed) {
    look.color = look.color * kGreyedFill;
    look.outline.color = kGreyedEdge.WithAlpha(outline.color.a);
  }
  // What is too wide even at its least size is narrowed rather than left to stick out.
  const bool tooWide = style.minSize > 0 && rect.Width() > 0 && layout.size.x > rect.Width();
  // A layout of 300 in a width of 240 is squeezed to 0.8; one of 400 would need 0.6, stops at 0.7
  // and still sticks out.
  const float squeeze = tooWide ? std::max(kNarrowest, rect.Width() / layout.size.x) : 1;
  // Keeps the aligned point where it was: centred in 200 at a squeeze of 0.8, the middle moves
  // from 100 to 80, and this adds the missing 20.
  const Vec2 origin = rect.min + Vec2{rect.Width() * share.x * (1 - squeeze), 0};
  painter.SetTransform(state.toScreen * Affine{{squeeze, 0}, {0, 1}, origin});
  look.pixelsPerUnit = std::max(state.toScreen.xAxis.Length(), state.toScreen.yAxis.Length());
  mesh_.Draw(painter, engine().Get<Typesetter>().atlas, layout, look);
}

}  // namespace nivalune
