/*
 * Reads a script into launches, each a list of commands with their arguments. ReadLines splits a
 * row into words and handles include, options and relaunch itself; other commands are stored
 * unchecked with their place. An include calls ReadFile, which calls ReadLines again on the same
 * Script, so its lines land as if written there, and a relaunch inside it also cuts the script
 * that includes it.
 */
#include "script.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/text.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// The first file has depth 0, so a file that includes itself is stopped at depth 17.
constexpr int kDeepestInclude = 16;

/// A "#" starts a comment only at the start of a word, and double quotes keep blanks.
Words SplitWords(const std::string& text, const std::string& place) {
  Words words;
  bool inWord = false;
  bool inQuotes = false;
  for (const char letter : text) {
    // The cast matters, as isspace is undefined for a negative char, which a letter beyond ASCII
    // can be.
    if (!inQuotes && std::isspace(static_cast<unsigned char>(letter)) != 0) {
      inWord = false;
      continue;
    }
    if (!inWord && letter == '#') break;
    // Added before the quote is looked at, so "" gives an empty word. Quotes inside a word only
    // join: a"b c"d becomes ab cd.
    if (!inWord) words.emplace_back();
    inWord = true;
    if (letter == '"') {
      inQuotes = !inQuotes;
    } else {
      words.back() += letter;
    }
  }
  if (inQuotes) throw ScriptError(place + ": a quotation mark is not closed");
  return words;
}

void ReadLines(std::istream& text, const fs::path& file, int depth, Script& script);

void ReadFile(const fs::path& file, const std::string& askedBy, int depth, Script& script) {
  if (depth > kDeepestInclude) throw ScriptError(fmt::format("{}: {} includes itself", askedBy, file.string()));
  std::ifstream text(file);
  // A stream may open on a directory without complaint and fail only when read, hence the second
  // test.
  if (!text || fs::is_directory(file)) throw ScriptError(fmt::format("{}: cannot read {}", askedBy, file.string()));
  ReadLines(text, file, depth, script);
}

void ReadLines(std::istream& text, const fs::path& file, int depth, Script& script) {
  int number = 0;
  for (std::string row; std::getline(text, row);) {
    // Counts blank and comment rows too, so the number fits the file.
    const std::string place = fmt::format("{}:{}", file.string(), ++number);
    const Words words = SplitWords(row, place);
    if (words.empty()) continue;
    Line line{place, words[0], {words.begin() + 1, words.end()}};

    if (line.command == "include") {
      if (line.arguments.size() != 1) throw ScriptError(place + ": write it as: include FILE");
      // The path starts from the folder of the including file; for standard input that is the
      // working folder.
      ReadFile((file.parent_path() / line.arguments[0]).lexically_normal(), place, depth + 1, script);
    } else if (line.command == "options") {
      // A relaunch brings its own options, so these belong before it and before the commands of
      // the first launch.
      if (script.launches.size() > 1 || !script.launches[0].lines.empty()) {
        throw ScriptError(place + ": options come before the first command");
      }
      script.options.insert(script.options.end(), line.arguments.begin(), line.arguments.end());
    } else if (line.command == "relaunch") {
      script.launches.push_back({std::move(line.arguments), {}});
    } else {
      script.launches.back().lines.push_back(std::move(line));
    }
  }
}

}  // namespace

float Line::Number(std::size_t index) const {
  // The caller has to make sure that the argument exists; the index is not checked. This holds for
  // the methods below too.
  if (const auto number = engine::ParseFloat(arguments[index])) return *number;
  throw ScriptError(fmt::format("\"{}\" is not a number", arguments[index]));
}

float Line::Seconds(std::size_t index) const {
  const float seconds = Number(index);
  if (seconds < 0) throw ScriptError("time does not run backward");
  return seconds;
}

int Line::Count(std::size_t index) const {
  if (const auto count = engine::ParseInt(arguments[index]); count && *count >= 0) return *count;
  throw ScriptError(fmt::format("\"{}\" is not a whole number from 0 up", arguments[index]));
}

bool Line::IsOn(std::size_t index) const {
  if (arguments[index] == "on" || arguments[index] == "off") return arguments[index] == "on";
  throw ScriptError(fmt::format("\"{}\" is neither on nor off", arguments[index]));
}

Script Script::Read(const std::string& file) {
  Script script;
  // There is a launch from the start, so launches[0] and back() in ReadLines have something to
  // refer to.
  script.launches.emplace_back();
  if (file == "-") {
    ReadLines(std::cin, "stdin", 0, script);
  } else {
    ReadFile(file, "playtest", 0, script);
  }
  return script;
}

}  // namespace playtest
