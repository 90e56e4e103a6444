/*
 * Gives names to the bytes and numbers that stand in a stream, so the values must not change. The
 * reader casts raw bytes to these enums and can therefore meet values that are not listed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The numbers and names of the MS-NRBF format that its reader and writer share.
namespace engine::nrbf {

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithTypes = 4,
  ClassWithTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  LongNullRun = 14,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The reader returns None for values that have a record of their own.
enum class PrimitiveType : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr uint8_t kSingleDimensionArray = 0;

// Ends before the element's class, so it fits a list of any class.
constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListItems = "_items";
constexpr std::string_view kListSize = "_size";
constexpr std::string_view kListVersion = "_version";

}  // namespace engine::nrbf
