// Where a shipped maze is: data/Maze keeps one folder per set, and a test names a maze by its
// file name alone ("06-butterfly-shafts") or by its path below data/Maze.
#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "maze/maze_file.h"

inline std::filesystem::path sampleMazePath(const std::string& name) {
  const std::filesystem::path root = std::filesystem::path(PEBBRIX_SOURCE_DIR) / "data" / "Maze";
  const std::filesystem::path direct = root / (name + ".maz");
  if (std::filesystem::exists(direct)) return direct;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.path().filename() == name + ".maz") return e.path();
  return direct;
}

// The text of a shipped maze; a file that cannot be read fails the test that asked.
inline std::string sampleMazeText(const std::string& name) {
  std::string text, error;
  if (!readWholeFile(sampleMazePath(name).string(), text, error)) ADD_FAILURE() << error;
  return text;
}
