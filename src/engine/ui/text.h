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
  // What the player can read now, without tags.
  std::string ShownText() const;

  void Draw(Painter& painter, const Rect& rect, const WidgetState& state) override;

 private:
  const TextLayout& Layout();

  std::string laidOutText_;
  TextStyle laidOutStyle_;
  Vec2 laidOutBox_;
  TextLayout layout_;
  TextMesh mesh_;
};

}  // namespace nivalune
