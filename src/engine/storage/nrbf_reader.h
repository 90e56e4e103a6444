#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/nrbf_format.h"

namespace engine::nrbf {

/// Takes an MS-NRBF stream apart and answers questions about its values. It creates nothing that the stream names, and
/// its time and memory are bounded by the stream's size. Everything here throws DamagedFile on a bad stream.
class Reader {
 public:
  struct Reference {
    int32_t id;
  };
  /// Null, a primitive, or the identifier of a string, record or array.
  using Value = std::variant<std::monostate, bool, int32_t, float, Reference>;

  /// Keeps views into `bytes`. The record classes must be declared against the library of `module`.
  Reader(std::string_view bytes, std::string_view module);

  Value Root() const { return Reference{rootId}; }
  void ExpectClass(Value record, std::string_view className);
  Value Member(Value record, std::string_view name);
  /// Empty for null.
  std::string_view Text(Value string);
  std::vector<Value> ArrayElements(Value array);
  std::vector<Value> ListElements(Value list);

 private:
  struct Class {
    std::string_view name;
    std::string_view library;
    std::vector<std::string_view> memberNames;
    std::vector<PrimitiveType> inlineTypes;
  };
  struct Record {
    const Class* type;
    std::vector<Value> members;
  };
  /// Holds only the elements before the first null, so that a list's spare capacity costs nothing.
  struct Array {
    int32_t length;
    std::vector<Value> leading;
  };
  using Object = std::variant<std::string_view, Record, Array>;

  std::string_view Take(size_t count);
  template <typename T>
  T Read();
  int32_t ReadCount();
  std::string_view ReadString();
  Value ReadPrimitive(PrimitiveType type);
  PrimitiveType ReadTypeDetail(BinaryType type);
  RecordType NextRecordType();
  Value ReadValue(RecordType type, int depth);
  const Class& ReadClass(bool hasLibrary);
  Value ReadMembers(int32_t id, const Class& type, int depth);
  Value ReadArray(int depth);
  Value Add(int32_t id, Object object);

  template <typename T>
  const T& Resolve(Value value);
  std::vector<Value> Leading(const Array& array, int32_t count);
  void Spend(size_t effort);

  std::string_view rest;
  std::string_view module;
  size_t effortLeft;
  int32_t rootId = 0;
  std::deque<Class> classes;
  std::unordered_map<int32_t, const Class*> classOfObject;
  std::unordered_map<int32_t, std::string_view> libraries;
  std::unordered_map<int32_t, Object> objects;
};

}  // namespace engine::nrbf
