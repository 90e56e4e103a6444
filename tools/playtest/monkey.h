#pragma once

namespace playtest {

class Session;

/// Plays at random for that long, and leaves nothing held and the focus on.
void RunMonkey(Session& session, float seconds);

}  // namespace playtest
