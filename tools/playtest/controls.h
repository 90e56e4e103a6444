#pragma once

#include <string>

namespace playtest {

class Session;

/// Puts the script's finger on the centre of a control; a `Failure` if it would land elsewhere.
void Hold(Session& session, const std::string& path);
void Release(Session& session);
void PrintControls();

}  // namespace playtest
