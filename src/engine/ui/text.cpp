#include "engine/ui/text.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/utf8.h"

namespace nivalune {
namespace {

constexpr Color kGreyedEdge = Color::Hex(0x62647E);
constexpr Color kGreyedFill{0.9f, 0.9f, 0.94f, 1};
constexpr float kNarrowest = 0.7f;

// The fonts and glyphs that all texts of a game share.
struct Typesetter : System {
  void SceneUnloaded() override { atlas.ClearIfLarge(); }

  Fonts fonts{std::filesystem::path(engine().options.assetsDir) / "fonts"};
  GlyphAtlas atlas;
};

}  // namespace

int Text::CharacterCount() const { return CountCharacters(StripTags(text)); }

std::string Text::ShownText() const {
  return std::string(FirstCharacters(StripTags(text), visibleCharacters));
}

const TextLayout& Text::Layout() {
  const Vec2 box = widget().LocalRect().Size();
  if (text != laidOutText_ || style != laidOutStyle_ || box != laidOutBox_) {
    laidOutText_ = text;
    laidOutStyle_ = style;
    laidOutBox_ = box;
    layout_ = LayOutText(ParseRichText(text), style, box, engine().Get<Typesetter>().fonts);
    mesh_.Invalidate();
  }
  return layout_;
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
  const float squeeze = tooWide ? std::max(kNarrowest, rect.Width() / layout.size.x) : 1;
  const Vec2 origin = rect.min + Vec2{rect.Width() * share.x * (1 - squeeze), 0};
  painter.SetTransform(state.toScreen * Affine{{squeeze, 0}, {0, 1}, origin});
  look.pixelsPerUnit = std::max(state.toScreen.xAxis.Length(), state.toScreen.yAxis.Length());
  mesh_.Draw(painter, engine().Get<Typesetter>().atlas, layout, look);
}

}  // namespace nivalune
