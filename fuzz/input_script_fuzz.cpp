// Fuzz target: any bytes as an input file of pebbrix-cli run. A file is either refused with a
// message that names its line, or gives events sorted by tick, each a key or a click at a pixel
// position of 0 or more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<InputEvent> events;
  std::string error;
  if (!parseInputScript(text, "fuzz.in", events, error)) {
    if (error.rfind("fuzz.in:", 0) != 0 || !events.empty()) std::abort();
    return 0;
  }
  std::uint32_t tick = 1;
  for (const InputEvent& e : events) {
    if (e.tick < tick) std::abort();
    tick = e.tick;
    if (e.click && (e.x < 0 || e.y < 0)) std::abort();
  }
  return 0;
}
