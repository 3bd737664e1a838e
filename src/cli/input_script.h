// Input files of pebbrix-cli: keys and clicks by tick.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/player.h"

struct InputEvent {
  std::uint32_t tick = 0;  // delivered in the frame that runs this tick
  bool click = false;
  Key key = Key::Other;
  int x = 0, y = 0;  // pixel position for a click
};

// Parses the whole file; on a malformed line returns false and sets `error` to
// "FILE:LINE: what is wrong". Events come back sorted by tick, file order kept within a tick.
bool parseInputScript(std::string_view text, const std::string& fileName,
                      std::vector<InputEvent>& events, std::string& error);
