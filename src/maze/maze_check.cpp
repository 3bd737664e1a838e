// The maze check shared by pebbrix-cli check and the designer.
#include "maze/maze_check.h"

#include "maze/tiles.h"

// A code is one byte, so it can index the 256 counters directly, with no range check.
TileCounts countTiles(const Grid& grid, int maxX, int maxY) {
  TileCounts counts{};
  for (int x = 0; x <= maxX; ++x)
    for (int y = 0; y <= maxY; ++y) ++counts[grid.at(x, y)];
  return counts;
}

// One tally of the area feeds every judgement. Each test adds its own problem without stopping the
// others, so one maze can collect several, and the order of the tests is the order of the list.
std::vector<MazeProblem> checkMaze(const Grid& grid, int maxX, int maxY, std::int32_t quota) {
  const TileCounts count = countTiles(grid, maxX, maxY);
  std::vector<MazeProblem> problems;
  auto add = [&](MazeProblemKind kind, std::string english, std::string polish) {
    problems.push_back({kind, std::move(english), std::move(polish)});
  };
  const int players = count[tile::Player];
  const int doors = count[tile::ExitDoor];
  if (players == 0)
    add(MazeProblemKind::NoPlayer, "no Player: the game ends at once",
        "Nie ma Plimka: gra skończy się od razu.");
  if (players > 1)
    add(MazeProblemKind::SeveralPlayers,
        "more than one Player: only the last in column order is played",
        "Plimków jest " + std::to_string(players) +
            ": gra weźmie tylko ostatniego (licząc kolumnami od lewej).");
  if (doors == 0)
    add(MazeProblemKind::NoExitDoor, "no Exit door: the maze cannot be won",
        "Nie ma wyjścia: labiryntu nie da się przejść.");
  if (doors > 1)
    add(MazeProblemKind::SeveralExitDoors,
        "more than one Exit door: only the last in column order is the goal",
        "Wyjść jest " + std::to_string(doors) +
            ": celem będzie tylko ostatnie (licząc kolumnami od lewej).");
  // The game keeps the quota's low 16 bits: that is the quota every judgement below is about.
  const std::uint16_t played = static_cast<std::uint16_t>(quota);
  // Judged on the low 16 bits: a quota of 65536 is played as 0 and gets both this problem and the
  // out-of-range one below.
  if (played == 0)
    add(MazeProblemKind::QuotaZero, "quota 0: the door can never open",
        "Diamentów do zebrania: 0, więc wyjście nigdy się nie otworzy.");
  // This test needs the full quota, as the cut value is always in range. Negative ones wrap: -1 is
  // reported as read as 65535.
  if (quota < 0 || quota > 65535) {
    const std::string reads = std::to_string(played);
    add(MazeProblemKind::QuotaOutOfRange, "quota outside 0..65535: the game reads it as " + reads,
        "Diamentów do zebrania: " + std::to_string(quota) +
            " to spoza 0..65535; gra odczyta " + reads + ".");
  }
  // The most diamonds a maze can ever yield: those present, stones through a magic wall, nine per
  // butterfly; lava, and a seed that grows it, have no bound.
  if (count[tile::Lava] == 0 && count[tile::LavaSeed] == 0 && played > 0) {
    // 10 diamonds and 2 butterflies give 10 + 18 = 28; with 5 stones and a magic wall, 33. A quota
    // equal to the bound passes.
    long long most = count[tile::Diamond] + 9LL * count[tile::Butterfly];
    // One magic wall is enough to count every stone, since any number may pass through it.
    if (count[tile::MagicWall] > 0) most += count[tile::Stone];
    if (played > most)
      add(MazeProblemKind::QuotaOutOfReach,
          "quota " + std::to_string(played) +
              " is above the diamonds the maze can yield (at most " + std::to_string(most) + ")",
          "Diamentów do zebrania: " + std::to_string(played) +
              ", a labirynt da ich najwyżej " + std::to_string(most) + ".");
  }
  for (int code = 0; code < 256; ++code) {
    const int n = count[static_cast<std::size_t>(code)];
    // Codes a maze file may hold are passed over; any other gets one problem for all its cells
    // together, not one per cell.
    if (n == 0 || tile::isFileCode(static_cast<std::uint8_t>(code))) continue;
    add(MazeProblemKind::UnknownCode,
        "code " + std::to_string(code) + " (" + std::to_string(n) +
            " cells) is not a tile a maze file holds",
        "Kod " + std::to_string(code) + " (pól: " + std::to_string(n) +
            ") nie jest kafelkiem labiryntu.");
  }
  return problems;
}
