/*
 * Turns markup into characters that carry their style, or into plain text without the tags. Both
 * functions walk the text with a TagReader, whose SkipTags steps over the tags it accepts and
 * keeps a stack for each kind, so that closing a tag brings back the style around it. Because both
 * accept the same tags, a count of styled characters also fits the stripped text, which Text
 * relies on when it cuts.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/text/utf8.h"

namespace nivalune {
namespace {

constexpr int kLargestSize = 500;
constexpr Color kLinkColor = Color::Hex(0x1F66D6);

template <typename T>
std::optional<T> ParseNumber(std::string_view text, int base) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  // The number must take up the whole text, so "24px" is refused, not read as 24.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view text) {
  // A '#' with six digits, or with eight when alpha is given.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  const auto value = ParseNumber<uint32_t>(text.substr(1), 16);
  if (!value) return std::nullopt;
  if (text.size() == 7) return Color::Hex(*value);
  // In #1F66D680 the shift leaves 1F66D6 as the colour, and the last byte gives an alpha of 128 /
  // 255, about 0.5.
  return Color::Hex(*value >> 8).WithAlpha(static_cast<float>(*value & 0xFF) / 0xFF);
}

std::optional<float> ParseSize(std::string_view text) {
  const auto size = ParseNumber<int>(text, 10);
  if (!size || *size <= 0 || *size > kLargestSize) return std::nullopt;
  return static_cast<float>(*size);
}

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

// The open tags of one kind; the innermost holds.
template <typename T>
class TagStack {
 public:
  // A value that could not be parsed opens nothing, and the false makes the tag show as ordinary
  // text.
  bool Open(std::optional<T> value) {
    if (value) values_.push_back(*value);
    return value.has_value();
  }
  // True even with nothing open, so a stray closing tag is swallowed, not shown.
  bool Close() {
    if (!values_.empty()) values_.pop_back();
    return true;
  }
  std::optional<T> Top() const {
    return values_.empty() ? std::nullopt : std::optional<T>(values_.back());
  }

 private:
  std::vector<T> values_;
};

// Walks through a text, keeping track of the tags that are open.
class TagReader {
 public:
  explicit TagReader(std::string_view markup) : markup_(markup) {}

  // Steps over the tags at `offset`; false when that was the rest of the text.
  bool SkipTags(size_t& offset) {
    while (offset < markup_.size() && markup_[offset] == '<') {
      const size_t end = markup_.find('>', offset);
      // Leaves `offset` on the '<', which the caller then reads as a character. The '<' in "a < b"
      // stays this way, as no '>' follows.
      if (end == markup_.npos || !Apply(markup_.substr(offset + 1, end - offset - 1))) break;
      offset = end + 1;
    }
    return offset < markup_.size();
  }

  StyledCharacter Styled(char32_t code) const {
    return {code, colors_.Top(), sizes_.Top(), bold_.Top().has_value(), italic_.Top().has_value()};
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "b") return bold_.Open(true);
    if (tag == "i") return italic_.Open(true);
    if (tag == "/b") return bold_.Close();
    if (tag == "/i") return italic_.Close();
    // A link just colours its text; its target is not kept. It shares the stack of the colour
    // tags, so "/a" and "/color" each close whichever was opened last.
    if (tag.starts_with("a href=")) return colors_.Open(kLinkColor);
    if (tag == "/color" || tag == "/a") return colors_.Close();
    if (tag == "/size") return sizes_.Close();
    // Without a '=', find gives npos, and adding 1 wraps to 0: the value is then the whole tag,
    // which neither test below accepts.
    const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
    if (tag.starts_with("color=")) return colors_.Open(ParseColor(value));
    return tag.starts_with("size=") && sizes_.Open(ParseSize(value));
  }

  std::string_view markup_;
  TagStack<Color> colors_;
  TagStack<float> sizes_;
  TagStack<bool> bold_;
  TagStack<bool> italic_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup) {
  std::vector<StyledCharacter> characters;
  // There are at most as many characters as bytes.
  characters.reserve(markup.size());
  TagReader reader(markup);
  // The loop has no step of its own: NextCharacter has to move `offset` past what it reads.
  for (size_t offset = 0; reader.SkipTags(offset);) {
    characters.push_back(reader.Styled(NextCharacter(markup, offset)));
  }
  return characters;
}

std::string StripTags(std::string_view markup) {
  std::string plain;
  TagReader reader(markup);
  // Going byte by byte is enough, because in UTF-8 no part of a longer character equals '<'.
  for (size_t offset = 0; reader.SkipTags(offset);) plain += markup[offset++];
  return plain;
}

}  // namespace nivalune
