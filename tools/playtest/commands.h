#pragma once

#include "script.h"

namespace playtest {

class Session;

/// Throws a `ScriptError` for an unknown command or the wrong number of arguments.
void CheckCommand(const Line& line);
void RunCommand(Session& session, const Line& line);

}  // namespace playtest
