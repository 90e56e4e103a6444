#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The members of a scoped enumeration with values from 0 to 47 are known by name, without a table to keep in step.
namespace engine {
namespace detail {

inline constexpr int kNamedEnumValues = 48;

template <auto Member>
constexpr std::string_view MemberName() {
  // Reads "... [with auto Member = Type::Name; ...]", or "... Member = (Type)7; ..." for a value without a member.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Member = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, int... Values>
constexpr auto MemberNames(std::integer_sequence<int, Values...>) {
  return std::array{MemberName<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// The names by value; empty where a value has no member.
template <class E>
inline constexpr auto kEnumNames = detail::MemberNames<E>(std::make_integer_sequence<int, detail::kNamedEnumValues>());

template <class E>
std::string_view EnumName(E member) {
  const auto index = static_cast<std::size_t>(member);
  return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (std::size_t i = 0; i < kEnumNames<E>.size() && !name.empty(); ++i) {
    if (kEnumNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace engine
