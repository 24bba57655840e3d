#pragma once

#include <string_view>

#include "engine/storage/nrbf_graph.h"

namespace nivalune {

// Reads the smallest pieces of an MS-NRBF stream. Throws NrbfError rather than pass its end.
class NrbfInput {
 public:
  explicit NrbfInput(std::string_view bytes) : rest_(bytes) {}

  uint8_t Byte() { return static_cast<uint8_t>(Unsigned(1)); }
  int32_t Int32() { return static_cast<int32_t>(Unsigned(4)); }
  size_t Count();  // An Int32 that may not be negative.
  std::string Text();
  // A character may lie beyond 16 bits.
  NrbfValue Primitive(NrbfPrimitive type);

 private:
  std::string_view Take(size_t size);
  uint64_t Unsigned(size_t size);
  char32_t Character();

  std::string_view rest_;
};

}  // namespace nivalune
