/*
 * Builds a stream in memory, in the layout that NrbfGraph's parser reads. The constructor writes
 * the header, the calls for records and values append to `bytes_` at once, and Finish adds the end
 * record and hands the bytes over. Nothing checks the order, so the caller must write as many
 * values as it has announced. Object and library ids come from one counter, which starts at the
 * root's id.
 */
#include "engine/storage/nrbf_writer.h"

namespace nivalune {

NrbfWriter::NrbfWriter() {
  constexpr int32_t kNoHeaderId = -1, kMajorVersion = 1, kMinorVersion = 0;
  Record(NrbfRecord::kHeader);
  for (const int32_t field : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion}) Int32(field);
}

int32_t NrbfWriter::Library(std::string_view name) {
  const int32_t id = NewId();
  Record(NrbfRecord::kLibrary);
  Int32(id);
  Text(name);
  return id;
}

void NrbfWriter::BeginInstance(int32_t id, const NrbfClass& type) {
  // try_emplace keeps the first id of a name. If the class was written with object 1, object 5
  // states just 5 and 1. Only the name is compared, so one name must stand for one list of
  // members.
  if (const auto [first, isNew] = firstInstances_.try_emplace(type.name, id); !isNew) {
    Record(NrbfRecord::kClassWithId);
    Int32(id);
    Int32(first->second);
    return;
  }
  Record(type.library != 0 ? NrbfRecord::kClassWithMembersAndTypes
                           : NrbfRecord::kSystemClassWithMembersAndTypes);
  Int32(id);
  Text(type.name);
  Unsigned(type.members.size(), 4);
  for (const auto& member : type.members) Text(member.name);
  for (const auto& member : type.members) Unsigned(member.type.kind, 1);
  for (const auto& member : type.members) TypeDetails(member.type);
  if (type.library != 0) Int32(type.library);
}

void NrbfWriter::BeginArray(int32_t id, const NrbfType& itemType, size_t length) {
  const NrbfRecord record = itemType.kind == NrbfType::kPrimitive ? NrbfRecord::kPrimitiveArray
                            : itemType.kind == NrbfType::kString  ? NrbfRecord::kStringArray
                                                                  : NrbfRecord::kArray;
  Record(record);
  Int32(id);
  if (record == NrbfRecord::kArray) {
    constexpr int kSingleShape = 0, kRank = 1;
    Unsigned(kSingleShape, 1);
    Int32(kRank);
  }
  Unsigned(length, 4);
  // The other two records imply the kind, so only the general one states it.
  if (record == NrbfRecord::kArray) Unsigned(itemType.kind, 1);
  TypeDetails(itemType);
}

void NrbfWriter::Char(char16_t value) {
  if (value >= 0xD800 && value <= 0xDFFF) value = u'\uFFFD';  // UTF-8 has no half characters.
  if (value < 0x80) return Unsigned(value, 1);
  if (value < 0x800) {
    Unsigned(0xC0 | value >> 6, 1);
  } else {
    Unsigned(0xE0 | value >> 12, 1);
    Unsigned(0x80 | (value >> 6 & 0x3F), 1);
  }
  // Ends both the two-byte and the three-byte form: 0xE9 gives C3 A9.
  Unsigned(0x80 | (value & 0x3F), 1);
}

void NrbfWriter::String(std::string_view text) {
  Record(NrbfRecord::kString);
  // The id is not returned, so a text written this way cannot be referred to later.
  Int32(NewId());
  Text(text);
}

void NrbfWriter::Reference(int32_t id) {
  Record(NrbfRecord::kReference);
  Int32(id);
}

std::string NrbfWriter::Finish() && {
  Record(NrbfRecord::kEnd);
  return std::move(bytes_);
}

void NrbfWriter::Unsigned(uint64_t value, int size) {
  for (; size > 0; --size, value >>= 8) bytes_ += static_cast<char>(value);
}

void NrbfWriter::Text(std::string_view text) {
  size_t length = text.size();
  // Unsigned keeps the low byte, so higher bits of the length fall away here and follow in later
  // rounds: 200 gives C8 01.
  for (; length >= 0x80; length >>= 7) Unsigned(0x80 | length, 1);
  Unsigned(length, 1);
  bytes_ += text;
}

void NrbfWriter::TypeDetails(const NrbfType& type) {
  if (type.kind == NrbfType::kPrimitive || type.kind == NrbfType::kPrimitiveArray) {
    Unsigned(static_cast<uint8_t>(type.primitive), 1);
  }
  if (type.kind == NrbfType::kSystemClass || type.kind == NrbfType::kClass) Text(type.className);
  if (type.kind == NrbfType::kClass) Int32(type.library);
}

}  // namespace nivalune
