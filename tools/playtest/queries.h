#pragma once

#include <string>

namespace playtest {

class Session;

std::string ReadQuery(const Session& session, const std::string& query);
void WriteQuery(const std::string& query, const std::string& text);

/// Numbers compare as numbers. Anything else is only ever equal or not.
bool Compare(const std::string& actual, const std::string& comparison, const std::string& expected);

}  // namespace playtest
