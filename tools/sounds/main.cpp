// pebbrix-sounds: writes the snd folder for the build, one WAV file per game event, named after
// the event ("snd/stone-lands.wav").
//
//   pebbrix-sounds --out DIR       DIR/snd/*.wav
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "synth.h"

namespace {
namespace fs = std::filesystem;

// Writes beside the target first and renames, so an old file survives a failed write.
bool writeFile(const fs::path& path, const std::string& bytes) {
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: pebbrix-sounds --out DIR\n");
    return 2;
  }
  const fs::path folder = fs::path(argv[2]) / "snd";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "pebbrix-sounds: cannot make %s: %s\n", folder.c_str(),
                 error.message().c_str());
    return 1;
  }
  for (int k = 0; k < kGameEventCount; ++k) {
    const GameEvent event = static_cast<GameEvent>(k);
    const fs::path path = folder / (std::string(gameEventName(event)) + ".wav");
    if (!writeFile(path, synth::wavFile(synth::sound(event)))) {
      std::fprintf(stderr, "pebbrix-sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("pebbrix-sounds: %d sounds in %s\n", kGameEventCount, folder.c_str());
  return 0;
}
