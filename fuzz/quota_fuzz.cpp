// Fuzz target: any text typed into the designer's quota field. It reads as a number or fails at
// a position inside the text or just after it; the number written back, in decimal or as "$"
// with eight hexadecimal digits, reads as the same number.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "designer/model/design_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::int32_t value = 0;
  int position = 0;
  if (!parseQuota(text, value, position)) {
    if (position < 1 || static_cast<std::size_t>(position) > size + 1) std::abort();
    return 0;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(value));
  for (const std::string& again : {std::to_string(value), std::string(hex)}) {
    std::int32_t back = 0;
    if (!parseQuota(again, back, position) || back != value) std::abort();
  }
  return 0;
}
