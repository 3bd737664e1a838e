/*
 * Packs a maze's bytes into the fragment of a web address and unpacks them again. Writing
 * compresses first, then spells the result in digits that an address can carry. Reading undoes
 * these steps in reverse order and gives nothing as soon as one fails, so a caller gets a whole
 * maze or none.
 */
#include "share/share_link.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kMarker = "#m=";
// A maze file is at most 80 x 60 cells of four characters and its line ends: far below this.
constexpr std::size_t kLargestMaze = std::size_t{1} << 20;

// Bits queue up in `bits` and leave six at a time from the top: the byte 77 gives 19 ("T"), then
// its last two bits, filled up with zeros, give 16 ("Q").
std::string base64url(const std::string& bytes) {
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (unsigned char c : bytes) {
    bits = (bits << 8) | c;
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += kDigits[(bits >> count) & 63];
    }
  }
  if (count > 0) out += kDigits[(bits << (6 - count)) & 63];
  return out;
}

std::optional<std::string> fromBase64url(std::string_view text) {
  std::array<int, 256> value{};
  value.fill(-1);
  for (std::size_t i = 0; i < kDigits.size(); ++i)
    value[static_cast<unsigned char>(kDigits[i])] = static_cast<int>(i);
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (unsigned char c : text) {
    // Padding counts as a foreign character too: one "=" refuses the whole text.
    if (value[c] < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value[c]);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

}  // namespace

std::string shareLink(std::string_view mazeBytes, std::string_view pageAddress) {
  // The worst-case size, so the output always fits; compress2 then overwrites `size` with the
  // length really used.
  uLongf size = compressBound(static_cast<uLong>(mazeBytes.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(mazeBytes.data()), static_cast<uLong>(mazeBytes.size()),
            Z_BEST_COMPRESSION);
  packed.resize(size);
  return std::string(pageAddress.substr(0, pageAddress.find('#'))) + std::string(kMarker) +
         base64url(packed);
}

std::optional<std::string> mazeFromLink(std::string_view link) {
  const std::size_t at = link.find(kMarker);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view data = link.substr(at + kMarker.size());
  data = data.substr(0, data.find('&'));
  const std::optional<std::string> packed = fromBase64url(data);
  if (!packed || packed->empty()) return std::nullopt;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed->data()));
  stream.avail_in = static_cast<uInt>(packed->size());
  std::string out;
  std::array<char, 16384> chunk{};
  int result = Z_OK;
  // The size is checked between chunks, so a small link that unpacks to a huge text stops at most
  // one chunk past the limit.
  while (result == Z_OK && out.size() <= kLargestMaze) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;  // cut short
  }
  inflateEnd(&stream);
  // zlib reports the stream's end only once its checksum matches, so cut or altered data is
  // refused here.
  if (result != Z_STREAM_END || out.size() > kLargestMaze) return std::nullopt;
  return out;
}
