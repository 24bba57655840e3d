#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/storage/nrbf_format.h"

namespace nivalune {

// A stream is malformed, or does not hold what its reader expects.
struct NrbfError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A member or an array item: a primitive, a reference to an object, or null.
struct NrbfValue {
  NrbfPrimitive primitive = NrbfPrimitive::kNone;
  bool isReference = false;
  // An integer, an object's id, or the bits of a date or a float. A decimal's digits are not kept.
  int64_t number = 0;

  bool IsNull() const { return primitive == NrbfPrimitive::kNone && !isReference; }
};

struct NrbfObject {
  enum Kind { kInstance, kArray, kString };

  // Null when the instance's class has no such member.
  NrbfValue Member(std::string_view name) const;

  Kind kind = kInstance;
  std::shared_ptr<const NrbfClass> type{};  // An instance's.
  std::vector<NrbfValue> values{};          // Its members, or an array's items row by row.
  std::string text{};                       // A string's, in valid UTF-8.
};

// The objects of a stream. They refer to each other by id, so a cycle or a long chain is harmless.
class NrbfGraph {
 public:
  // Some class records leave out their members' types, and a primitive member cannot be read
  // without one. This names it, or gives kNone for any other member.
  using TypeHint =
      std::function<NrbfPrimitive(std::string_view className, std::string_view member)>;

  // Time and memory are bounded by the stream's size, whatever it claims. Throws NrbfError.
  static NrbfGraph Read(std::string_view bytes, const TypeHint& hint = {});

  // These throw NrbfError unless the object exists, and is of that kind.
  const NrbfObject& Root(NrbfObject::Kind kind) const;
  const NrbfObject& Follow(const NrbfValue& reference) const;
  const NrbfObject& Follow(const NrbfValue& reference, NrbfObject::Kind kind) const;

 private:
  class Parser;

  int32_t rootId_ = 0;
  std::map<int32_t, NrbfObject> objects_;
};

}  // namespace nivalune
