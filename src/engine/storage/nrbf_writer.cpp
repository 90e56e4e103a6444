/*
 * Turns a tree of items into one binary MS-NRBF stream. WriteStream gives the root to a fresh
 * Writer, which puts out the header and the library and then works through a queue of records and
 * arrays. Plain values and strings are written in place; a nested record or array leaves a
 * reference with a new id and joins the queue. The queue holds pointers into the caller's tree, so
 * the tree must stay unchanged until the call returns. MakeList builds a record laid out as a
 * generic list, ready to be placed in such a tree.
 */
#include "engine/storage/nrbf_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <queue>

#include "engine/storage/nrbf_format.h"

namespace engine::nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeaderId = -1;
constexpr int32_t kLibraryId = 2;
constexpr uint32_t kSmallestListCapacity = 4;

// MakeList puts the same text into a list's class name, so it should be given the same module as
// WriteStream.
std::string LibraryName(std::string_view module) {
  return fmt::format("{}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", module);
}

/// Writes records and arrays breadth first, each after the record that refers to it; strings stand where they are used.
class Writer {
 public:
  std::string Write(const Item& root, std::string_view module) {
    Put(RecordType::Header, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    Put(RecordType::Library, kLibraryId);
    PutString(LibraryName(module));
    // The root must be a record or an array, since std::get throws for a plain value. The front
    // entry stays queued while it is written, and whatever it refers to lines up behind it.
    for (waiting.emplace(kRootId, &root); !waiting.empty(); waiting.pop()) {
      const auto [id, item] = waiting.front();
      if (const auto* record = std::get_if<Item::Record>(&item->value)) {
        PutRecord(id, *record);
      } else {
        PutArray(id, std::get<Item::Array>(item->value));
      }
    }
    Put(RecordType::End);
    return bytes;
  }

 private:
  // The type of an argument decides how many bytes go out: four for an int32_t, one for a uint8_t.
  // A changed type at a call therefore changes the stream.
  template <typename... T>
  void Put(T... values) {
    (bytes.append(std::bit_cast<std::array<char, sizeof values>>(values).data(), sizeof values), ...);
  }

  // The length goes first, seven bits to a byte from the low end, with the high bit set while more
  // follow. A length of 300 becomes 0xAC 0x02; an empty text is a single zero byte.
  void PutString(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    bytes += text;
  }

  static PrimitiveType PrimitiveTypeOf(const Item& item) {
    if (std::holds_alternative<bool>(item.value)) return PrimitiveType::Boolean;
    if (std::holds_alternative<int32_t>(item.value)) return PrimitiveType::Int32;
    if (std::holds_alternative<float>(item.value)) return PrimitiveType::Single;
    return PrimitiveType::None;
  }

  static BinaryType BinaryTypeOf(const Item& item) {
    if (PrimitiveTypeOf(item) != PrimitiveType::None) return BinaryType::Primitive;
    if (std::holds_alternative<std::string_view>(item.value)) return BinaryType::String;
    const auto* record = std::get_if<Item::Record>(&item.value);
    return record != nullptr && record->isSystemClass ? BinaryType::SystemClass : BinaryType::Class;
  }

  // Must agree with BinaryTypeOf, because the type byte tells a reader which detail to expect. A
  // string has none, and a system class has its name but no library id.
  void PutTypeDetail(const Item& item) {
    if (const auto* record = std::get_if<Item::Record>(&item.value)) PutString(record->className);
    if (const auto* array = std::get_if<Item::Array>(&item.value)) PutString(fmt::format("{}[]", array->elementClass));
    if (BinaryTypeOf(item) == BinaryType::Class) Put(kLibraryId);
    if (BinaryTypeOf(item) == BinaryType::Primitive) Put(PrimitiveTypeOf(item));
  }

  void PutValue(const Item& item) {
    if (const auto* flag = std::get_if<bool>(&item.value)) {
      Put(*flag);
    } else if (const auto* integer = std::get_if<int32_t>(&item.value)) {
      Put(*integer);
    } else if (const auto* single = std::get_if<float>(&item.value)) {
      Put(*single);
    } else if (const auto* text = std::get_if<std::string_view>(&item.value)) {
      Put(RecordType::String, ++lastId);
      PutString(*text);
    } else {
      Put(RecordType::Reference, ++lastId);
      waiting.emplace(lastId, &item);
    }
  }

  void PutRecord(int32_t id, const Item::Record& record) {
    // A class is described once, and later records of that name point to the id of the first. They
    // must therefore have the same members, in the same order and of the same kinds.
    if (const auto [first, isNew] = firstOfClass.emplace(record.className, id); !isNew) {
      Put(RecordType::ClassWithId, id, first->second);
    } else {
      Put(record.isSystemClass ? RecordType::SystemClassWithTypes : RecordType::ClassWithTypes, id);
      PutString(record.className);
      Put(static_cast<int32_t>(record.members.size()));
      for (const std::string_view name : record.memberNames) PutString(name);
      // Two passes, because the type bytes of all members stand together before the first detail.
      for (const Item& member : record.members) Put(BinaryTypeOf(member));
      for (const Item& member : record.members) PutTypeDetail(member);
      if (!record.isSystemClass) Put(kLibraryId);
    }
    for (const Item& member : record.members) PutValue(member);
  }

  void PutArray(int32_t id, const Item::Array& array) {
    const int32_t rank = 1;
    // The spare slots count towards the length, so the nulls written below have to make up exactly
    // the difference.
    const int32_t length = static_cast<int32_t>(array.elements.size()) + array.spare;
    Put(RecordType::Array, id, kSingleDimensionArray, rank, length, BinaryType::Class);
    PutString(array.elementClass);
    Put(kLibraryId);
    for (const Item& element : array.elements) PutValue(element);
    // A run of nulls takes the smallest record that can hold its count: 300 needs the long form, 3
    // fits the one-byte form, and 1 is a plain null.
    if (array.spare > UINT8_MAX) {
      Put(RecordType::LongNullRun, array.spare);
    } else if (array.spare > 1) {
      Put(RecordType::ShortNullRun, static_cast<uint8_t>(array.spare));
    } else if (array.spare == 1) {
      Put(RecordType::Null);
    }
  }

  std::string bytes;
  // Strings and references share one sequence that goes on from the library's id. The first of
  // them gets 3, clear of the root's 1 and the library's 2.
  int32_t lastId = kLibraryId;
  std::queue<std::pair<int32_t, const Item*>> waiting;
  // The keys are views of the className strings in the caller's tree.
  std::map<std::string_view, int32_t> firstOfClass;
};

}  // namespace

Item::Record MakeList(Item::Array array, std::string_view module) {
  // Read before the array is moved into the list below, which would leave no elements to count.
  const auto size = static_cast<uint32_t>(array.elements.size());
  // Fills up to the capacity of a list that starts with four slots and doubles: 3 elements get 1
  // spare, 5 get 3. An empty list keeps the spare it came with.
  if (size > 0) array.spare = static_cast<int32_t>(std::max(kSmallestListCapacity, std::bit_ceil(size)) - size);

  Item::Record list;
  list.className = fmt::format("{}{}, {}]]", kListClassPrefix, array.elementClass, LibraryName(module));
  list.isSystemClass = true;
  // The values below are set by position, so they must follow the order of these names.
  list.memberNames = {kListItems, kListSize, kListVersion};
  list.members.resize(list.memberNames.size());
  list.members[0].value = std::move(array);
  list.members[1].value = static_cast<int32_t>(size);
  // The change counter of a list that has only ever been added to.
  list.members[2].value = static_cast<int32_t>(size);
  return list;
}

std::string WriteStream(const Item& root, std::string_view module) { return Writer().Write(root, module); }

}  // namespace engine::nrbf
