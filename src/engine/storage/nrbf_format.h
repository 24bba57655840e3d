#pragma once

// The vocabulary of MS-NRBF, the published binary format for object graphs.

#include <cstdint>
#include <string>
#include <vector>

namespace nivalune {

enum class NrbfRecord : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kString = 6,
  kArray = 7,
  kTypedPrimitive = 8,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kShortNullRun = 13,
  kNullRun = 14,
  kPrimitiveArray = 15,
  kObjectArray = 16,
  kStringArray = 17,
};

enum class NrbfPrimitive : uint8_t {
  kNone = 0,
  kBool = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSignedByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
};

// A date-time's top two bits tell its kind; the rest are its ticks.
inline constexpr uint64_t kNrbfTicksMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kNrbfLocalTime = uint64_t{2} << 62;

// The declared type of a member or of an array's items.
struct NrbfType {
  enum Kind : uint8_t {
    kPrimitive,
    kString,
    kObject,
    kSystemClass,
    kClass,
    kObjectArray,
    kStringArray,
    kPrimitiveArray,
  };

  Kind kind = kObject;
  NrbfPrimitive primitive = NrbfPrimitive::kNone;  // Of kPrimitive and kPrimitiveArray.
  std::string className{};                         // Of kSystemClass and kClass.
  int32_t library = 0;                             // Of kClass.
};

struct NrbfMember {
  std::string name;
  NrbfType type{};
};

struct NrbfClass {
  std::string name;
  std::vector<NrbfMember> members{};
  int32_t library = 0;  // 0 is the system's.
};

}  // namespace nivalune
