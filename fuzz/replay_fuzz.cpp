// Fuzz target: any bytes as a replay (an input file of pebbrix-cli run). A replay is either
// refused with a message that names its line, leaving the target as it was, or gives events in
// frame order that write back to a text reading the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Replay replay;
  replay.seed = 99;
  std::string error;
  if (!parseReplay(text, "fuzz.in", replay, error)) {
    if (error.rfind("fuzz.in:", 0) != 0 || replay.seed != 99u || !replay.events.empty())
      std::abort();
    return 0;
  }
  for (std::size_t i = 0; i < replay.events.size(); ++i) {
    const ReplayEvent& e = replay.events[i];
    if (e.tick < 1 || e.frame < 1 || e.frame > kReplayFrames || (e.tick == 1 && e.frame != 16))
      std::abort();
    if (e.kind == ReplayEvent::Kind::Click && (e.x < 0 || e.y < 0)) std::abort();
    if (i > 0 && earlierFrame(e, replay.events[i - 1])) std::abort();
  }
  Replay again;
  if (!parseReplay(formatReplay(replay, "fuzz"), "again.in", again, error)) std::abort();
  if (again.seed != replay.seed || again.ticks != replay.ticks || again.events != replay.events)
    std::abort();
  return 0;
}
