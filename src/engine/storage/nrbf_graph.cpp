/*
 * Rebuilds a graph of objects from an MS-NRBF stream. Read hands the bytes to a Parser, which
 * checks the header and then reads records until the end record, filing each object under its id.
 * A value inside an object becomes a primitive, a null or a reference by id, even where the other
 * object is written in its place. References are resolved only by Follow and Root, so one may come
 * before its object, and a missing object shows only then.
 */
#include "engine/storage/nrbf_graph.h"

#include <algorithm>

#include "engine/storage/nrbf_input.h"

namespace nivalune {
namespace {

// Objects are normally written one after another, so only a hostile stream nests this deep.
constexpr int kMaxDepth = 100;
// Every value costs the stream a byte, except that five bytes can claim two billion nulls.
constexpr size_t kMaxNullsInRuns = 1 << 20;

NrbfValue ReferenceTo(int32_t id) { return {.isReference = true, .number = id}; }

}  // namespace

// Turns the records of one stream into a graph's objects.
class NrbfGraph::Parser {
 public:
  Parser(std::string_view bytes, const TypeHint& hint) : in_(bytes), hint_(hint) {}

  NrbfGraph Parse() {
    if (in_.Byte() != static_cast<uint8_t>(NrbfRecord::kHeader)) throw NrbfError("no header");
    graph_.rootId_ = in_.Int32();
    in_.Int32();  // The header's id matters only to remote calls.
    if (in_.Int32() != 1 || in_.Int32() != 0) throw NrbfError("the format's version is unknown");
    for (auto record = NextRecord(); record != NrbfRecord::kEnd; record = NextRecord()) {
      Object(record, 0);
    }
    return std::move(graph_);
  }

 private:
  // Libraries may be declared in front of any record. Their names do not matter to us.
  NrbfRecord NextRecord() {
    for (;;) {
      const auto record = static_cast<NrbfRecord>(in_.Byte());
      if (record != NrbfRecord::kLibrary) return record;
      in_.Int32();
      in_.Text();
    }
  }

  int32_t Object(NrbfRecord record, int depth) {
    if (depth > kMaxDepth) throw NrbfError("objects are nested too deeply");
    const int32_t id = in_.Int32();
    // The entry exists before its contents are read, so a nested object cannot take the same id.
    // Nested objects join this map too, which leaves `object` valid, because std::map does not
    // move its entries.
    const auto [entry, isNew] = graph_.objects_.try_emplace(id);
    if (!isNew) throw NrbfError("two objects have one id");
    NrbfObject& object = entry->second;

    if (record == NrbfRecord::kString) {
      object.kind = NrbfObject::kString;
      object.text = in_.Text();
    } else if (record >= NrbfRecord::kClassWithId &&
               record <= NrbfRecord::kClassWithMembersAndTypes) {
      // Set before the values are read, because an object nested in this one may name this id as
      // its class.
      object.type = record == NrbfRecord::kClassWithId ? EarlierClass() : Class(record);
      const auto& members = object.type->members;
      // The number of values read so far is also the index of the next member. A null run can fill
      // several at once: with 3 members and 1 read, a run of 2 ends the loop.
      while (object.values.size() < members.size()) {
        Append(object.values, members[object.values.size()].type, members.size(), depth);
      }
    } else {
      object.kind = NrbfObject::kArray;
      // Nothing is reserved for the declared length, so a false one runs out of data rather than
      // memory.
      const auto [length, itemType] = ArrayHead(record);
      while (object.values.size() < length) Append(object.values, itemType, length, depth);
    }
    return id;
  }

  std::shared_ptr<const NrbfClass> EarlierClass() {
    const auto found = graph_.objects_.find(in_.Int32());
    // Strings and arrays have no type, nor has an object that names itself as its class, so none
    // of them can serve here.
    if (found == graph_.objects_.end() || !found->second.type) {
      throw NrbfError("an object's class is missing");
    }
    return found->second.type;
  }

  std::shared_ptr<const NrbfClass> Class(NrbfRecord record) {
    using enum NrbfRecord;
    NrbfClass type{.name = in_.Text()};
    for (size_t left = in_.Count(); left > 0; --left) type.members.push_back({.name = in_.Text()});

    if (record == kClassWithMembersAndTypes || record == kSystemClassWithMembersAndTypes) {
      // All the kinds are stored before the first detail, so the two loops cannot be merged.
      for (auto& member : type.members) member.type.kind = TypeKind();
      for (auto& member : type.members) TypeDetails(member.type);
    } else if (hint_) {
      // A member without a hint stays kObject and is read as a record. A primitive has no record
      // byte in front, so without its type the reader would take its first byte for one.
      for (auto& member : type.members) {
        member.type.primitive = hint_(type.name, member.name);
        if (member.type.primitive != NrbfPrimitive::kNone) member.type.kind = NrbfType::kPrimitive;
      }
    }
    // Only these two end with a library id; reading one for a system class would swallow the first
    // four bytes of its values.
    if (record == kClassWithMembersAndTypes || record == kClassWithMembers) {
      type.library = in_.Int32();
    }
    return std::make_shared<const NrbfClass>(std::move(type));
  }

  NrbfType::Kind TypeKind() {
    const uint8_t kind = in_.Byte();
    if (kind > NrbfType::kPrimitiveArray) throw NrbfError("a type is unknown");
    return static_cast<NrbfType::Kind>(kind);
  }

  void TypeDetails(NrbfType& type) {
    if (type.kind == NrbfType::kPrimitive || type.kind == NrbfType::kPrimitiveArray) {
      type.primitive = static_cast<NrbfPrimitive>(in_.Byte());
    }
    if (type.kind == NrbfType::kSystemClass || type.kind == NrbfType::kClass) {
      type.className = in_.Text();
    }
    if (type.kind == NrbfType::kClass) type.library = in_.Int32();
  }

  // An array's length and the type of its items.
  std::pair<size_t, NrbfType> ArrayHead(NrbfRecord record) {
    size_t length = 0;
    NrbfType type;
    switch (record) {
      case NrbfRecord::kArray:
        length = GeneralArrayLength();
        type.kind = TypeKind();
        break;
      case NrbfRecord::kPrimitiveArray:
        type.kind = NrbfType::kPrimitive;
        [[fallthrough]];
      case NrbfRecord::kObjectArray:
      case NrbfRecord::kStringArray:
        length = in_.Count();
        break;
      default:
        throw NrbfError("a record is unknown or out of place");
    }
    // Reads the item type's byte of a primitive array. Object and string arrays stay kObject,
    // which has no details, and their items come as records.
    TypeDetails(type);
    return {length, std::move(type)};
  }

  size_t GeneralArrayLength() {
    // The shapes are single, jagged and rectangular, then the same three with lower bounds.
    constexpr uint8_t kShapes = 3;
    const uint8_t shape = in_.Byte();
    if (shape >= 2 * kShapes) throw NrbfError("an array's shape is unknown");
    const size_t rank = in_.Count();
    uint64_t length = 1;
    // The product is capped at UINT32_MAX in each round and a count has at most 31 bits, so the
    // multiplication cannot overflow 64. A 2 by 3 array gives 6.
    for (size_t i = 0; i < rank; ++i) length = std::min<uint64_t>(length * in_.Count(), UINT32_MAX);
    for (size_t i = 0; shape >= kShapes && i < rank; ++i) in_.Int32();
    return length;
  }

  // Reads the next value, or the next few where one record stands for several.
  void Append(std::vector<NrbfValue>& values, const NrbfType& type, size_t limit, int depth) {
    if (type.kind == NrbfType::kPrimitive) {
      AppendPrimitive(values, in_.Primitive(type.primitive));
    } else {
      switch (const NrbfRecord record = NextRecord()) {
        case NrbfRecord::kNull:
          values.emplace_back();
          break;
        case NrbfRecord::kShortNullRun:
          AppendNulls(values, in_.Byte());
          break;
        case NrbfRecord::kNullRun:
          AppendNulls(values, in_.Count());
          break;
        case NrbfRecord::kTypedPrimitive:
          values.push_back(in_.Primitive(static_cast<NrbfPrimitive>(in_.Byte())));
          break;
        case NrbfRecord::kReference:
          values.push_back(ReferenceTo(in_.Int32()));
          break;
        default:
          values.push_back(ReferenceTo(Object(record, depth + 1)));
      }
    }
    // A null run or a surrogate pair may pass the limit: 3 values and a run of 2 make 5 where 4
    // were declared.
    if (values.size() > limit) throw NrbfError("an object has more values than it declares");
  }

  // Lengths count 16-bit characters, so a larger one fills two places with its surrogates.
  static void AppendPrimitive(std::vector<NrbfValue>& values, NrbfValue value) {
    if (value.primitive == NrbfPrimitive::kChar && value.number > 0xFFFF) {
      // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
      const int64_t offset = value.number - 0x10000;
      values.push_back({.primitive = value.primitive, .number = 0xD800 + (offset >> 10)});
      value.number = 0xDC00 + (offset & 0x3FF);
    }
    values.push_back(value);
  }

  void AppendNulls(std::vector<NrbfValue>& values, size_t count) {
    // Tested before the memory is taken. The allowance is for the whole stream: a run of 1000000
    // leaves 48576 for the later ones.
    if (count > nullsLeft_) throw NrbfError("an array is too long");
    nullsLeft_ -= count;
    values.resize(values.size() + count);
  }

  NrbfInput in_;
  // Belongs to the caller of Read, so a parser must not outlive that call.
  const TypeHint& hint_;
  NrbfGraph graph_;
  size_t nullsLeft_ = kMaxNullsInRuns;
};

NrbfValue NrbfObject::Member(std::string_view name) const {
  if (!type) return {};
  const auto found = std::ranges::find(type->members, name, &NrbfMember::name);
  return found == type->members.end() ? NrbfValue() : values[found - type->members.begin()];
}

NrbfGraph NrbfGraph::Read(std::string_view bytes, const TypeHint& hint) {
  return Parser(bytes, hint).Parse();
}

const NrbfObject& NrbfGraph::Root(NrbfObject::Kind kind) const {
  return Follow(ReferenceTo(rootId_), kind);
}

const NrbfObject& NrbfGraph::Follow(const NrbfValue& reference) const {
  const auto found = objects_.find(static_cast<int32_t>(reference.number));
  // The flag matters because a primitive's number could happen to equal an id.
  if (!reference.isReference || found == objects_.end()) throw NrbfError("an object is missing");
  return found->second;
}

const NrbfObject& NrbfGraph::Follow(const NrbfValue& reference, NrbfObject::Kind kind) const {
  const NrbfObject& object = Follow(reference);
  if (object.kind != kind) throw NrbfError("an object is of the wrong kind");
  return object;
}

}  // namespace nivalune
