#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_mesh.h"
#include "engine/ui/widget.h"

namespace nivalune {

// Rich text (see ParseRichText) in a widget. Write its fields at any time: it is laid out again
// only when they have changed and it is measured or drawn.
class Text : public Graphic {
 public:
  static constexpr int kAll = std::numeric_limits<int>::max();

  std::string text;
  TextStyle style;
  Outline outline;
  // Shows only the first characters, tags not counted, each already in its final place.
  int visibleCharacters = kAll;

  // The room that the text takes when wrapped at the widget's present width.
  Vec2 MeasuredSize() { return Layout().size; }
  float MeasuredWidth() { return MeasuredSize().x; }
  float MeasuredHeight() { return MeasuredSize().y; }
  int LineCount() { return Layout().lineCount; }

  // Tags not counted.
  int CharacterCount() const;
  // What the player can read now, without tags, as cut to fit.
  std::string ShownText() const;

  void Draw(Painter& painter, const Rect& rect, const WidgetState& state) override;

 private:
  const TextLayout& Layout() const;
  void CutToFit(const std::vector<StyledCharacter>& characters, Vec2 box) const;

  // Laid out when asked, which a const question may be.
  mutable std::string laidOutText_;
  mutable TextStyle laidOutStyle_;
  mutable Vec2 laidOutBox_;
  mutable TextLayout layout_;
  // The characters kept before the ellipsis, when cut.
  mutable int kept_ = kAll;
  mutable TextMesh mesh_;
};

}  // namespace nivalune
