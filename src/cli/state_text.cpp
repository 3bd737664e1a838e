// Layer dump (compared byte for byte by outside tools) and the human-readable board.
#include "cli/state_text.h"

#include <cstdio>

#include "game/session.h"
#include "maze/tiles.h"

namespace {
// Appends the title and then one text line for each x, with y running along it, so the maze
// appears transposed compared with formatBoard(). Both bounds are inclusive: maxX = 2 and maxY = 1
// give three lines of two fields.
void appendLayer(std::string& out, const char* title, const Grid& grid, const World& g) {
  out += title;
  out += '\n';
  char field[8];
  for (int x = 0; x <= g.maxX; ++x) {
    for (int y = 0; y <= g.maxY; ++y) {
      // Pads to at least four characters, so 7 becomes three spaces and the digit, and columns
      // line up without a separator.
      std::snprintf(field, sizeof field, "%4d", grid.at(x, y));
      out += field;
    }
    out += '\n';
  }
}
}  // namespace

char boardChar(std::uint8_t code) { return tile::glyph(code); }

// Labels, spacing and layer order are all part of the compared output, so changing any of them
// breaks an exact match.
std::string formatLayers(const World& g) {
  std::string out = "tick " + std::to_string(g.ticksRun) + "\n";
  out += "flags alive=" + std::to_string(int(g.playerAlive)) +
         " over=" + std::to_string(int(g.gameOver)) + " door=" + std::to_string(int(g.doorOpen)) +
         " busy=" + std::to_string(int(g.busy)) +
         " collected=" + std::to_string(g.diamondsCollected) +
         " quota=" + std::to_string(g.diamondsToCollect) + " player=" + std::to_string(g.playerX) +
         "," + std::to_string(g.playerY) + "\n";
  appendLayer(out, "cells", g.cells, g);
  appendLayer(out, "motion", g.motion, g);
  appendLayer(out, "claims", g.claims, g);
  return out;
}

std::string formatBoard(const World& g) {
  // A win is tested before playerAlive, so a won game does not also say "player gone".
  std::string out = "tick " + std::to_string(g.ticksRun) + "  diamonds " +
                    std::to_string(g.diamondsCollected) + "/" +
                    std::to_string(g.diamondsToCollect) + (g.doorOpen ? "  door open" : "") +
                    (gameWon(g) ? "  won" : g.playerAlive ? "" : "  player gone") +
                    (g.gameOver ? "  game over" : "") + "\n";
  for (int y = 0; y <= g.maxY; ++y) {
    for (int x = 0; x <= g.maxX; ++x) out += boardChar(g.cells.at(x, y));
    out += '\n';
  }
  return out;
}

std::string boardLegend() {
  std::string out = "legend:";
  int n = 0;
  for (const tile::TileInfo* t = tile::begin(); t != tile::end(); ++t) {
    // Starts a new line before entries 0, 6, 12 and so on, giving six tiles to a line.
    out += (n++ % 6 == 0) ? "\n  " : "  ";
    out += t->glyph;
    out += ' ';
    out += t->name;
  }
  out += "\n  ? any other code\n";
  return out;
}
