/*
 * Reads a whole stream in the constructor and answers questions about it afterwards. Records,
 * strings and arrays go into one table by identifier, and a value that points to one holds just
 * that identifier, so it may come before the object itself. ReadValue calls ReadMembers and
 * ReadArray, which call it again for what lies inside. The questions look identifiers up through
 * Resolve and pay through Spend for what they search or hand out. Names and texts are views, so
 * the caller's bytes must outlive the reader.
 */
#include "engine/storage/nrbf_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/storage/data_folder.h"

namespace engine::nrbf {
namespace {

// Read copies numbers straight out of the stream, which is little-endian.
static_assert(std::endian::native == std::endian::little);

// ReadValue calls itself for nested records, so this also bounds the call stack.
constexpr int kDeepestNesting = 32;
// Each byte carries 7 bits, so 5 are enough for a 32-bit length.
constexpr int kLongestLengthPrefix = 5;
// Objects may be shared, so a small stream can describe a huge tree. Honest streams stay far below this.
constexpr size_t kEffortPerByte = 64;

}  // namespace

Reader::Reader(std::string_view bytes, std::string_view module)
    : rest(bytes), module(module), effortLeft(bytes.size() * kEffortPerByte) {
  if (Read<RecordType>() != RecordType::Header) throw DamagedFile("no stream header");
  rootId = Read<int32_t>();
  // The header's own identifier, read only to move past it.
  Read<int32_t>();
  // The major version comes first, and || keeps the two reads in that order.
  if (Read<int32_t>() != kMajorVersion || Read<int32_t>() != kMinorVersion) throw DamagedFile("an unknown version");
  for (RecordType type = NextRecordType(); type != RecordType::End; type = NextRecordType()) ReadValue(type, 0);
}

void Reader::ExpectClass(Value record, std::string_view className) {
  const Class& type = *Resolve<Record>(record).type;
  if (type.name != className || type.library.substr(0, type.library.find(',')) != module) {
    throw DamagedFile(fmt::format("another class where {} belongs", className));
  }
}

Reader::Value Reader::Member(Value record, std::string_view name) {
  const Record& found = Resolve<Record>(record);
  const std::vector<std::string_view>& names = found.type->memberNames;
  // The search goes through the names one by one, and a shared record can be searched many times.
  Spend(names.size());
  const auto member = std::ranges::find(names, name);
  if (member == names.end()) throw DamagedFile(fmt::format("no member {}", name));
  // ReadMembers stores one value for each name in the same order, so the position in one list fits
  // the other.
  return found.members[static_cast<size_t>(member - names.begin())];
}

std::string_view Reader::Text(Value string) {
  if (std::holds_alternative<std::monostate>(string)) return {};
  const std::string_view text = Resolve<std::string_view>(string);
  // Many members may refer to one string, and whoever asks may copy it each time.
  Spend(text.size());
  return text;
}

std::vector<Reader::Value> Reader::ArrayElements(Value array) {
  const Array& found = Resolve<Array>(array);
  // Asks for the full length, so a null anywhere in the array makes this throw.
  return Leading(found, found.length);
}

std::vector<Reader::Value> Reader::ListElements(Value list) {
  if (!Resolve<Record>(list).type->name.starts_with(kListClassPrefix)) throw DamagedFile("no list where one belongs");
  const Value size = Member(list, kListSize);
  if (!std::holds_alternative<int32_t>(size)) throw DamagedFile("a list without a size");
  // The items array is as long as the list's capacity. With room for 4 and a size of 3 the last
  // may be null; a null among the first 3 throws.
  return Leading(Resolve<Array>(Member(list, kListItems)), std::get<int32_t>(size));
}

// The only place that moves forward in the stream, so this check covers every read.
std::string_view Reader::Take(size_t count) {
  if (count > rest.size()) throw DamagedFile("it ends too early");
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

template <typename T>
T Reader::Read() {
  T value{};
  // Copied, as a number may stand at any address, aligned or not.
  std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  return value;
}

int32_t Reader::ReadCount() {
  const auto count = Read<int32_t>();
  if (count < 0) throw DamagedFile("a negative count");
  return count;
}

// The length comes in groups of 7 bits, lowest first, and a set high bit says that more follow: AC
// 02 is 44 + (2 << 7) = 300.
std::string_view Reader::ReadString() {
  uint64_t length = 0;
  for (int i = 0; i < kLongestLengthPrefix; ++i) {
    const auto byte = Read<uint8_t>();
    length |= uint64_t{byte & 0x7FU} << (7 * i);
    if (byte < 0x80) return Take(length);
  }
  throw DamagedFile("a malformed string length");
}

Reader::Value Reader::ReadPrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return Read<uint8_t>() != 0;
    case PrimitiveType::Int32: return Read<int32_t>();
    case PrimitiveType::Single: return Read<float>();
    default: throw DamagedFile("an unexpected kind of number");
  }
}

/// Returns the primitive type when values of this type stand in the stream bare, without a record of their own.
PrimitiveType Reader::ReadTypeDetail(BinaryType type) {
  // Even details that nobody needs must be read, or the next read would begin in the middle of
  // them.
  switch (type) {
    case BinaryType::Primitive: return Read<PrimitiveType>();
    case BinaryType::PrimitiveArray: Read<PrimitiveType>(); break;
    case BinaryType::SystemClass: ReadString(); break;
    case BinaryType::Class:
      ReadString();
      Read<int32_t>();
      break;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray: break;
    default: throw DamagedFile("an unknown member type");
  }
  return PrimitiveType::None;
}

/// A library may be declared in front of any record.
RecordType Reader::NextRecordType() {
  for (;;) {
    const auto type = Read<RecordType>();
    if (type != RecordType::Library) return type;
    const auto id = Read<int32_t>();
    libraries[id] = ReadString();
  }
}

// Record types that cannot stand for one value, such as a run of nulls, end in the default case;
// ReadArray handles the runs itself.
Reader::Value Reader::ReadValue(RecordType type, int depth) {
  if (depth > kDeepestNesting) throw DamagedFile("records nested too deeply");
  switch (type) {
    case RecordType::Null: return {};
    // Not looked up yet, as the object may follow later in the stream.
    case RecordType::Reference: return Reference{Read<int32_t>()};
    case RecordType::TypedPrimitive: return ReadPrimitive(Read<PrimitiveType>());
    case RecordType::Array: return ReadArray(depth);
    case RecordType::String: {
      const auto id = Read<int32_t>();
      return Add(id, ReadString());
    }
    case RecordType::ClassWithTypes:
    case RecordType::SystemClassWithTypes: {
      // Read in a statement of its own, as C++ leaves the order in which arguments are evaluated
      // open.
      const auto id = Read<int32_t>();
      return ReadMembers(id, ReadClass(type == RecordType::ClassWithTypes), depth);
    }
    case RecordType::ClassWithId: {
      const auto id = Read<int32_t>();
      // The second number names an earlier object whose class this one shares, names and types
      // included.
      const auto earlier = classOfObject.find(Read<int32_t>());
      if (earlier == classOfObject.end()) throw DamagedFile("a record of an undeclared class");
      return ReadMembers(id, *earlier->second, depth);
    }
    default: throw DamagedFile("an unexpected kind of record");
  }
}

const Reader::Class& Reader::ReadClass(bool hasLibrary) {
  // Records keep pointers to their class, and a deque leaves its elements in place as it grows.
  Class& type = classes.emplace_back();
  type.name = ReadString();
  for (int32_t left = ReadCount(); left > 0; --left) type.memberNames.push_back(ReadString());
  // The type bytes of all members come first, then the details in the same order.
  for (const char binaryType : Take(type.memberNames.size())) {
    type.inlineTypes.push_back(ReadTypeDetail(static_cast<BinaryType>(binaryType)));
  }
  if (hasLibrary) {
    const auto library = libraries.find(Read<int32_t>());
    if (library == libraries.end()) throw DamagedFile("a class of an undeclared library");
    type.library = library->second;
  }
  return type;
}

Reader::Value Reader::ReadMembers(int32_t id, const Class& type, int depth) {
  // Set before the members are read, so that a record nested in this one can already share its
  // class.
  classOfObject[id] = &type;
  Record record{&type, {}};
  for (const PrimitiveType inlineType : type.inlineTypes) {
    const bool bare = inlineType != PrimitiveType::None;
    record.members.push_back(bare ? ReadPrimitive(inlineType) : ReadValue(NextRecordType(), depth + 1));
  }
  return Add(id, std::move(record));
}

Reader::Value Reader::ReadArray(int depth) {
  const auto id = Read<int32_t>();
  if (Read<uint8_t>() != kSingleDimensionArray || Read<int32_t>() != 1) throw DamagedFile("an unexpected array shape");
  Array array{ReadCount(), {}};
  // Elements are read as records below, which bare numbers do not have.
  if (ReadTypeDetail(Read<BinaryType>()) != PrimitiveType::None) throw DamagedFile("an array of numbers");

  // In 64 bits, as a run of nulls can add up to 2^31 - 1 to a count just below the length.
  int64_t filled = 0;
  while (filled < array.length) {
    const RecordType type = NextRecordType();
    if (type == RecordType::ShortNullRun) {
      filled += Read<uint8_t>();
    } else if (type == RecordType::LongNullRun) {
      filled += ReadCount();
    } else {
      const Value element = ReadValue(type, depth + 1);
      // The two counts agree until the first null. Of A, null, B only A is kept, as at B `filled`
      // is 2 and the list holds 1; B is still read to get past it.
      if (type != RecordType::Null && filled == std::ssize(array.leading)) array.leading.push_back(element);
      ++filled;
    }
  }
  // A run of nulls may reach beyond the end: 3 elements and a run of 4 overfill a length of 5.
  if (filled > array.length) throw DamagedFile("an overfull array");
  return Add(id, std::move(array));
}

Reader::Value Reader::Add(int32_t id, Object object) {
  // emplace leaves an existing object alone and reports it, so no identifier can change its
  // meaning.
  if (!objects.emplace(id, std::move(object)).second) throw DamagedFile("two objects with one identifier");
  return Reference{id};
}

// Null and primitives count as missing objects here. The result stays valid, as the table no
// longer changes after the constructor.
template <typename T>
const T& Reader::Resolve(Value value) {
  const auto* reference = std::get_if<Reference>(&value);
  const auto object = reference != nullptr ? objects.find(reference->id) : objects.end();
  if (object == objects.end()) throw DamagedFile("a missing object");
  if (!std::holds_alternative<T>(object->second)) throw DamagedFile("an object of the wrong kind");
  return std::get<T>(object->second);
}

std::vector<Reader::Value> Reader::Leading(const Array& array, int32_t count) {
  if (count < 0 || count > std::ssize(array.leading)) throw DamagedFile("a missing element");
  // Paid before the copy is made, so that an array which is shared often cannot use up the memory.
  Spend(static_cast<size_t>(count));
  return {array.leading.begin(), array.leading.begin() + count};
}

void Reader::Spend(size_t effort) {
  // Compared before it is subtracted, as an unsigned number would wrap around below zero. A stream
  // of 100 bytes may spend 6400.
  if (effort > effortLeft) throw DamagedFile("more content than its size allows");
  effortLeft -= effort;
}

}  // namespace engine::nrbf
