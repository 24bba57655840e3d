/*
 * Turns a GameData into the bytes of its save file. Encode walks the fields twice, first to
 * declare each member's name and type, then to write the values in that same order. Plain values
 * and strings are written directly, while vectors go through Refer, which writes a reference and
 * queues the body. Encode then drains the queue, whose writers may add to it: a list object queues
 * its backing array. The queued writers hold references into the record, so they have to run
 * before Encode returns.
 */
#include <deque>
#include <functional>

#include "core/save/save_format.h"
#include "engine/storage/nrbf_writer.h"

namespace nivalune {
namespace {

constexpr std::string_view kLibraryName =
    "Nivalune, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A generic list as the format spells it.
NrbfClass ListClass(const std::string& itemName, const NrbfType& arrayType) {
  const NrbfType int32{NrbfType::kPrimitive, NrbfPrimitive::kInt32};
  return {"System.Collections.Generic.List`1[[" + itemName +
              ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]",
          {{"_items", arrayType}, {"_size", int32}, {"_version", int32}}};
}

// Writes the record first and each object it refers to afterwards, breadth first.
class RecordWriter {
 public:
  std::string Encode(const GameData& gd) {
    NrbfClass record{.name = std::string(kSaveClassName), .library = out_.Library(kLibraryName)};
    ForEachField(gd, [&](const char* name, const auto& field) {
      record.members.push_back({name, TypeOf(field)});
    });
    out_.BeginInstance(NrbfWriter::kRootId, record);
    ForEachField(gd, [&](const char*, const auto& field) { Write(field); });
    // The front entry is popped only after its writer returns. That writer may push more entries,
    // which leaves the running one in place because a deque's push_back doesn't move its elements;
    // a vector could reallocate under it.
    for (; !referred_.empty(); referred_.pop_front()) {
      referred_.front().write(referred_.front().id);
    }
    return std::move(out_).Finish();
  }

 private:
  struct Referred {
    int32_t id;
    std::function<void(int32_t)> write;
  };

  template <typename Field>
  NrbfType TypeOf(const Field&) const {
    return {NrbfType::kPrimitive, kPrimitiveOf<Field>};
  }
  template <typename Item>
  NrbfType TypeOf(const std::vector<Item>&) const {
    return {NrbfType::kPrimitiveArray, kPrimitiveOf<Item>};
  }
  NrbfType TypeOf(const std::string&) const { return {NrbfType::kString}; }
  NrbfType TypeOf(const GameData::Texts&) const { return SystemClass(textList_.name); }
  // The field is an array of lists, hence the "[]"; BeginArray below takes the element type, so it
  // gets the name without it.
  NrbfType TypeOf(const GameData::IntLists&) const { return SystemClass(intList_.name + "[]"); }

  static NrbfType SystemClass(const std::string& name) {
    return {.kind = NrbfType::kSystemClass, .className = name};
  }

  void Write(int value) { out_.Int32(value); }
  void Write(bool value) { out_.Bool(value); }
  void Write(char16_t value) { out_.Char(value); }
  void Write(const std::string& text) { out_.String(text); }
  void Write(DateTime date) {
    // An unset date is stored as plain 0. Others keep their tick bits and gain the local-time
    // flag; the decoder applies the same mask when reading.
    out_.Date(date == DateTime() ? 0 : (date.ticks & kNrbfTicksMask) | kNrbfLocalTime);
  }
  void Write(const GameData::Texts& texts) { WriteList(textList_, texts); }
  void Write(const GameData::IntLists& lists) {
    Refer([this, &lists](int32_t id) {
      out_.BeginArray(id, SystemClass(intList_.name), lists.size());
      for (const auto& list : lists) WriteList(intList_, list);
    });
  }
  template <typename Item>
  void Write(const std::vector<Item>& items) {
    WriteArray(items);
  }

  template <typename Item>
  void WriteArray(const std::vector<Item>& items) {
    Refer([this, &items](int32_t id) {
      // A default-made item picks the TypeOf overload for the elements, which works for an empty
      // vector too.
      out_.BeginArray(id, TypeOf(Item()), items.size());
      for (const Item& item : items) Write(item);
    });
  }

  template <typename Item>
  void WriteList(const NrbfClass& type, const std::vector<Item>& items) {
    Refer([this, &type, &items](int32_t id) {
      out_.BeginInstance(id, type);
      // This fills `_items`, the first member that ListClass declares. It calls WriteArray by name
      // because Write would choose the Texts overload for strings and queue one list after another
      // without end.
      WriteArray(items);
      out_.Int32(static_cast<int32_t>(items.size()));
      out_.Int32(0);  // `_version` only counts changes for a list's iterators.
    });
  }

  void Refer(std::function<void(int32_t)> write) {
    // The id is taken now so that the reference can be written before the body that it points to.
    referred_.push_back({out_.NewId(), std::move(write)});
    out_.Reference(referred_.back().id);
  }

  const NrbfClass intList_ =
      ListClass("System.Int32", {NrbfType::kPrimitiveArray, NrbfPrimitive::kInt32});
  const NrbfClass textList_ = ListClass("System.String", {NrbfType::kStringArray});
  NrbfWriter out_;
  std::deque<Referred> referred_;
};

}  // namespace

std::string EncodeGameData(const GameData& gd) { return RecordWriter().Encode(gd); }

}  // namespace nivalune
