/*
 * Decodes UTF-8 one character at a time. Counting and cutting both step with NextCharacter, so
 * they agree on where a character ends, even in malformed text.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace nivalune {

char32_t NextCharacter(std::string_view text, size_t& offset) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[offset++]);
  // The leading ones give the length in bytes: 0xE2 has three, and the mask 0x7F >> 3 keeps its
  // low four bits. A single one marks a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call reads it as a fresh start.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text[offset++] & 0x3F);
  }
  return code;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) NextCharacter(text, offset);
  return text.substr(0, offset);
}

}  // namespace nivalune
