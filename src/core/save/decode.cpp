#include <algorithm>
#include <span>

#include "core/save/save_format.h"
#include "engine/storage/nrbf_graph.h"

namespace nivalune {
namespace {

// Many references may share one long list, so a small file could decode to a huge record.
constexpr size_t kMaxItems = 1 << 21;
// A list has three or four; the limit keeps looking them up cheap.
constexpr size_t kMaxListMembers = 8;

bool IsRecordClass(std::string_view name) {
  return name.substr(name.find_last_of(".+") + 1) == kSaveClassName;
}

NrbfPrimitive PrimitiveOfMember(std::string_view className, std::string_view member) {
  if (className.starts_with("System.Collections.Generic.List`1")) {
    return member == "_size" || member == "_version" ? NrbfPrimitive::kInt32 : NrbfPrimitive::kNone;
  }
  auto primitive = NrbfPrimitive::kNone;
  if (!className.ends_with(kSaveClassName)) return primitive;
  static const GameData kRecord;
  ForEachField(kRecord, [&]<typename Field>(const char* name, const Field&) {
    if (name == member) primitive = kPrimitiveOf<Field>;
  });
  return primitive;
}

// Copies a graph's values over a record's defaults. A value of the wrong type fails the whole
// file: were it skipped, the next save would destroy it.
class RecordReader {
 public:
  explicit RecordReader(const NrbfGraph& graph) : graph_(graph) {}

  template <typename Field>
  void Read(const NrbfValue& value, Field& field) {
    if (!value.IsNull()) Convert(value, field);
  }

 private:
  template <typename Field>
  static int64_t Number(const NrbfValue& value) {
    if (value.primitive != kPrimitiveOf<Field>) throw NrbfError("a value has the wrong type");
    return value.number;
  }

  template <typename Field>
  void Convert(const NrbfValue& value, Field& field) {
    field = static_cast<Field>(Number<Field>(value));
  }

  void Convert(const NrbfValue& value, DateTime& date) {
    date.ticks = std::min<int64_t>(Number<DateTime>(value) & kNrbfTicksMask, DateTime::kMaxTicks);
  }

  void Convert(const NrbfValue& value, std::string& text) {
    text = graph_.Follow(value, NrbfObject::kString).text;
    Spend(text.size());
  }

  template <typename Item>
  void Convert(const NrbfValue& value, std::vector<Item>& items) {
    const auto stored = Items(value);
    Spend(stored.size());
    if (items.size() < stored.size()) items.resize(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
      Item item{};
      Read(stored[i], item);
      items[i] = std::move(item);
    }
  }

  // An array's items, or those in use of a generic list.
  std::span<const NrbfValue> Items(const NrbfValue& value) {
    const NrbfObject& object = graph_.Follow(value);
    if (object.kind == NrbfObject::kArray) return object.values;
    if (object.values.size() > kMaxListMembers) throw NrbfError("an object is not a list");
    const int64_t size = Number<int>(object.Member("_size"));
    if (size == 0) return {};
    const auto& capacity = graph_.Follow(object.Member("_items"), NrbfObject::kArray).values;
    if (size < 0 || size > std::ssize(capacity)) throw NrbfError("a list's size is wrong");
    return std::span(capacity).first(size);
  }

  void Spend(size_t items) {
    if (items > itemsLeft_) throw NrbfError("the record is too large");
    itemsLeft_ -= items;
  }

  const NrbfGraph& graph_;
  size_t itemsLeft_ = kMaxItems;
};

}  // namespace

GameData DecodeGameData(std::string_view bytes) {
  const NrbfGraph graph = NrbfGraph::Read(bytes, PrimitiveOfMember);
  const NrbfObject& record = graph.Root(NrbfObject::kInstance);
  if (!IsRecordClass(record.type->name)) throw NrbfError("it holds no save record");

  GameData gd;
  RecordReader reader(graph);
  ForEachField(gd, [&](const char* name, auto& field) { reader.Read(record.Member(name), field); });
  return gd;
}

}  // namespace nivalune
