/*
 * Decodes the little-endian numbers, lengths, characters and texts that a stream is made of. Every
 * read goes through Take, which shortens `rest_` from the front and refuses to pass its end.
 * Malformed input leaves as an exception, so no partial value is returned.
 */
#include "engine/storage/nrbf_input.h"

#include <bit>

namespace nivalune {

std::string_view NrbfInput::Take(size_t size) {
  if (size > rest_.size()) throw NrbfError("the data ends too soon");
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

uint64_t NrbfInput::Unsigned(size_t size) {
  uint64_t value = 0;
  int shift = 0;
  // The lowest byte comes first: 2C 01 gives 0x012C, which is 300.
  for (const uint8_t byte : Take(size)) {
    value |= uint64_t{byte} << shift;
    shift += 8;
  }
  return value;
}

size_t NrbfInput::Count() {
  const int32_t count = Int32();
  if (count < 0) throw NrbfError("a length is negative");
  return count;
}

char32_t NrbfInput::Character() {
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const uint8_t lead = Byte();
  // The number of leading ones is the length in bytes. E2 82 AC has three: the lead keeps 2, and
  // six bits from each further byte make 0x20AC.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;

  bool valid = length >= 2 && length <= 4;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; valid && i < length; ++i) {
    const uint8_t next = Byte();
    valid = (next & 0xC0) == 0x80;
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // `valid` must be tested first, since a length over 4 would index past the table. The table
  // refuses needlessly long forms, such as C0 80 for 0.
  if (!valid || code < kLeastOfLength[length] || code > 0x10FFFF || surrogate) {
    throw NrbfError("a text is not UTF-8");
  }
  return code;
}

std::string NrbfInput::Text() {
  // The length comes seven bits at a time, in at most five bytes.
  uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift > 28) throw NrbfError("a text's length is malformed");
    const uint8_t byte = Byte();
    length |= uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) break;
  }
  // Taken before anything is copied, so a false length throws without allocating.
  const std::string_view text = Take(length);
  for (NrbfInput check(text); !check.rest_.empty();) check.Character();
  return std::string(text);
}

NrbfValue NrbfInput::Primitive(NrbfPrimitive type) {
  const auto value = [&](int64_t number) { return NrbfValue{.primitive = type, .number = number}; };
  switch (type) {
    using enum NrbfPrimitive;
    case kBool:
    case kByte:
      return value(Byte());
    case kSignedByte:
      return value(static_cast<int8_t>(Byte()));
    case kChar:
      return value(Character());
    case kInt16:
      return value(static_cast<int16_t>(Unsigned(2)));
    case kUInt16:
      return value(Unsigned(2));
    case kInt32:
      return value(Int32());
    case kUInt32:
    case kSingle:
      return value(Unsigned(4));
    case kInt64:
    case kUInt64:
    case kDouble:
    case kTimeSpan:
    case kDateTime:
      return value(Unsigned(8));
    case kDecimal:
      // A decimal is stored as text, read here only to step past it.
      Text();
      return value(0);
    default:
      throw NrbfError("a primitive type is unknown");
  }
}

}  // namespace nivalune
