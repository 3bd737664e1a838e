// A maze as a link to the game's web page: the .maz file's bytes compressed with zlib (RFC 1950)
// and written in base64url without padding after "#m=". The maze travels in the link alone: a
// browser never sends the part after "#" to the server, the page unpacks it itself.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The page's address when the user has set none: the page served from the build folder on this
// computer (python3 -m http.server -d build-web).
inline constexpr std::string_view kDefaultPageAddress = "http://localhost:8000/";

// The link that opens `mazeBytes` on the page at `pageAddress` (anything after a "#" in the
// address is dropped).
std::string shareLink(std::string_view mazeBytes, std::string_view pageAddress);

// The maze's bytes from such a link, or nothing when it holds none or they do not unpack.
std::optional<std::string> mazeFromLink(std::string_view link);
