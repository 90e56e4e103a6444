/*
 * Reads, writes and compares what a script can ask of the running game, all of it as text.
 * FindNamed looks a query up in a table of built-in names; what is not there but holds a dot goes
 * to ReadMember or WriteMember as a member of a class. A reader gives "none" for an object, label,
 * screen or preference that is missing, so a script can test for absence. Compare then decides
 * whether two such texts count as numbers.
 */
#include "queries.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "device/device.h"
#include "engine/base/text.h"
#include "engine/runtime/app.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/value_type.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "members.h"
#include "meta/menus/menu_system.h"
#include "session.h"
#include "values.h"

namespace playtest {

using namespace engine;

namespace {

using Text = const std::string&;

constexpr double kTolerance = 0.01;

template <class T>
T Parse(Text text) {
  T value{};
  // ParseValue gets only an address, so the type passed with it has to be that of the value.
  ParseValue(ValueTypeOf<T>(), &value, text);
  return value;
}

/// A button's text is that of the label below it.
std::string ReadText(const Session&, Text path) {
  const Ref<SceneObject> object = FindObject(path);
  const Ref<Label> label = object ? object->GetInChildren<Label>() : nullptr;
  // An object without a label reads the same as no object at all.
  return label ? label->Text() : kNone;
}

template <int Axis>
std::string ReadPosition(const Session&, Text path) {
  const Ref<SceneObject> object = FindObject(path);
  return object ? fmt::to_string(object->Position()[Axis]) : kNone;
}

template <int Axis>
void WritePosition(Text path, Text text) {
  SceneObject& object = RequireObject(path);
  // Starts from the present position, so the other two axes keep their values.
  Vec3 position = object.Position();
  position[Axis] = Parse<float>(text);
  object.SetPosition(position);
}

std::string ReadScale(const Session&, Text path) {
  const Ref<SceneObject> object = FindObject(path);
  return object ? fmt::to_string(object->Scale().y) : kNone;
}

/// The subject is NAME:TEXT.
std::string CountInFile(const Session&, Text subject) {
  // Only the first colon splits: save.txt:level:3 looks for level:3 in save.txt.
  const std::size_t colon = subject.find(':');
  if (colon == subject.npos) throw ScriptError("write it as file:NAME:TEXT");
  // A file that cannot be opened yields no lines, so the count is 0 and not an error.
  std::ifstream file(DataFolder::Path() / subject.substr(0, colon));
  int count = 0;
  for (std::string line; std::getline(file, line);) {
    // A script's words cannot hold double quotes.
    std::erase(line, '"');
    // Adds 1 for a line that holds the text, however often it does. With the quotes gone, coins:5
    // finds a line with "coins":5.
    count += line.find(subject.substr(colon + 1)) != line.npos;
  }
  return fmt::to_string(count);
}

std::string ReadScreen(const Session&, Text) {
  const auto menus = Scene::FindFirst<dravik::MenuSystem>();
  return menus && menus->CurrentScreen() ? menus->CurrentScreen()->Object().Name() : kNone;
}

/// A query that is no member of a class. A name that ends in a colon is followed by its subject.
struct NamedQuery {
  std::string_view name;
  std::string (*read)(const Session& session, Text subject);
  // Stays null for a query that can only be read; WriteQuery checks for that.
  void (*write)(Text subject, Text text) = nullptr;
};

// The first match wins, so a name with a colon must not be the beginning of a later one.
constexpr NamedQuery kQueries[] = {
    {"pref:", [](const Session&, Text key) { return Prefs::Show(key).value_or(kNone); }, StorePref},
    {"active:", [](const Session&, Text path) { return fmt::to_string(static_cast<bool>(Scene::Find(path))); },
     [](Text path, Text text) { RequireObject(path).SetActive(Parse<bool>(text)); }},
    {"exists:", [](const Session&, Text path) { return fmt::to_string(static_cast<bool>(FindObject(path))); }},
    {"text:", ReadText},
    {"x:", ReadPosition<0>, WritePosition<0>},
    {"y:", ReadPosition<1>, WritePosition<1>},
    {"z:", ReadPosition<2>, WritePosition<2>},
    {"scale:", ReadScale},
    {"count:", [](const Session&, Text className) { return fmt::to_string(CountActive(className)); }},
    {"screen", ReadScreen},
    {"timescale", [](const Session&, Text) { return fmt::to_string(Time::Scale()); },
     [](Text, Text text) { Time::SetScale(Parse<float>(text)); }},
    {"targetfps", [](const Session&, Text) { return fmt::to_string(App::TargetFrameRate()); },
     [](Text, Text text) { App::SetTargetFrameRate(Parse<int>(text)); }},
    {"focused", [](const Session&, Text) { return fmt::to_string(Runtime::HasFocus()); }},
    {"quit", [](const Session& session, Text) { return fmt::to_string(session.HasQuit()); }},
    {"sdk:",
     [](const Session&, Text method) { return fmt::to_string(device::Device::Current().java.CallCount(method)); }},
    {"file:", CountInFile},
    {"logged:",
     [](const Session& session, Text text) { return fmt::to_string(session.GameLog().CountLinesWith(text)); }},
};

/// Null for a member of a class.
const NamedQuery* FindNamed(Text query) {
  std::vector<std::string> names;
  for (const NamedQuery& named : kQueries) {
    // Comes before the test for a dot, so pref:a.b is a preference and not a member.
    if (named.name.ends_with(':') ? query.starts_with(named.name) : query == named.name) return &named;
    names.emplace_back(named.name);
  }
  // Without a dot it cannot be Class.member either. The loop has run to its end by now, so the
  // names hold the whole table for the message.
  if (query.find('.') == query.npos) throw ScriptError(UnknownName("query", query, names));
  return nullptr;
}

/// A float could not tell the largest counts apart.
std::optional<double> ParseNumber(Text text) {
  double number = 0;
  // The whole text has to be a number: 12 and 1e3 are, 12s and an empty text are not. As floats,
  // 16777216 and 16777217 would be equal.
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  return problem == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string ReadQuery(const Session& session, Text query) {
  const NamedQuery* named = FindNamed(query);
  // Cuts the name off: pref:coins is read with the subject coins, and screen with an empty one.
  return named ? named->read(session, query.substr(named->name.size())) : ReadMember(query);
}

void WriteQuery(Text query, Text text) {
  const NamedQuery* named = FindNamed(query);
  if (!named) return WriteMember(query, text);
  if (!named->write) throw ScriptError(query + " cannot be set");
  named->write(query.substr(named->name.size()), text);
}

bool Compare(Text actual, Text comparison, Text expected) {
  const std::optional<double> left = ParseNumber(actual);
  const std::optional<double> right = ParseNumber(expected);
  if (comparison == "==" || comparison == "!=") {
    // With a number on both sides 1.0 equals 1; otherwise the texts must match exactly. For != the
    // same result is turned round.
    return (left && right ? *left == *right : actual == expected) == (comparison == "==");
  }
  // A word in place of the expected number is the script's mistake. On the actual side, where
  // "none" can turn up, it only makes the comparisons below false.
  if (!right) throw ScriptError(fmt::format("{} needs a number, not \"{}\"", comparison, expected));
  if (comparison == "<") return left && *left < *right;
  if (comparison == "<=") return left && *left <= *right;
  if (comparison == ">") return left && *left > *right;
  if (comparison == ">=") return left && *left >= *right;
  // The margin is a hundredth of the expected value but at least 0.01: for 200 it is 2, so 201.5
  // passes and 203 does not; for 0, 0.005 passes.
  if (comparison == "~") return left && std::abs(*left - *right) <= kTolerance * std::max(std::abs(*right), 1.0);
  throw ScriptError(fmt::format("\"{}\" is none of == != < <= > >= ~", comparison));
}

}  // namespace playtest
