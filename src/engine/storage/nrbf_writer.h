#pragma once

#include <map>
#include <string_view>

#include "engine/storage/nrbf_format.h"

namespace nivalune {

// Writes an MS-NRBF stream record by record. After a Begin, the caller writes one value for each
// member or item: a primitive where the type is one, else a string or a reference.
class NrbfWriter {
 public:
  static constexpr int32_t kRootId = 1;

  NrbfWriter();

  int32_t NewId() { return ++lastId_; }
  int32_t Library(std::string_view name);  // Returns its id.

  // A class is described once and referred to after that.
  void BeginInstance(int32_t id, const NrbfClass& type);
  void BeginArray(int32_t id, const NrbfType& itemType, size_t length);

  void Bool(bool value) { Unsigned(value, 1); }
  void Int32(int32_t value) { Unsigned(value, 4); }
  void Char(char16_t value);
  void Date(uint64_t ticksAndKind) { Unsigned(ticksAndKind, 8); }
  void String(std::string_view text);
  void Reference(int32_t id);

  std::string Finish() &&;

 private:
  void Record(NrbfRecord record) { Unsigned(static_cast<uint8_t>(record), 1); }
  void Unsigned(uint64_t value, int size);
  void Text(std::string_view text);
  void TypeDetails(const NrbfType& type);

  std::string bytes_;
  int32_t lastId_ = kRootId;
  std::map<std::string, int32_t> firstInstances_;  // By class name.
};

}  // namespace nivalune
