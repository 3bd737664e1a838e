// The core as the page and its hint worker call it: a small C API over the one Game the page plays
// (its frames drawn into a list of squares that the page copies from the tile pictures), a second
// one that only draws the chooser's pictures, and the solver from a running game's position.
// Strings go out as pointers to text kept here until the next call of the same kind; a maze's or
// a replay's bytes come in as pointer and length.
#include <emscripten.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/replay.h"
#include "solver/position_search.h"

namespace {

// The squares a frame drew, four numbers each: list, x, y, picture (the page's draw list).
class DrawList : public Canvas {
 public:
  void DrawSprite(PictureList list, int x, int y, int index) override {
    draws.insert(draws.end(), {static_cast<int>(list), x, y, index});
  }
  std::vector<int> draws;
};

class Count : public CountDisplay {
 public:
  void setCountText(const std::string& t) override { text = t; }
  void setCountColour(Rgb c) override { colour = c.r << 16 | c.g << 8 | c.b; }
  std::string text;
  int colour = 0;
};

// What a frame made heard: one bit per kind of event, as the desktop plays each kind once.
class Heard : public GameEvents {
 public:
  void report(GameEvent event, int, int) override { bits |= 1 << static_cast<int>(event); }
  int bits = 0;
};

struct Page {
  Game game;
  DrawList board;
  Count count;
  Heard heard;
  std::string error, messages, text;
  std::string mazeText;  // the maze loaded, for the hint worker

  Page() {
    game.setCanvas(&board);
    game.setCountDisplay(&count);
    game.setListener(&heard);
  }
};

Page& page() {
  static Page p;
  return p;
}

// The chooser's pictures: a Game of their own, so that the game played stays as it is.
struct Preview {
  Game game;
  DrawList board;
};

Preview& preview() {
  static Preview p;
  return p;
}

std::string bytes(const char* data, int size) { return std::string(data, static_cast<std::size_t>(size)); }

// The page's numbers for the keys: 0 left, 1 up, 2 right, 3 down, 4 Escape; any other, 5.
constexpr Key kKeys[] = {Key::Left, Key::Up, Key::Right, Key::Down, Key::Escape};
constexpr int kKeyCount = static_cast<int>(std::size(kKeys));

Key keyOf(int k) { return k >= 0 && k < kKeyCount ? kKeys[k] : Key::Other; }

int keyNumber(Key key) {
  for (int k = 0; k < kKeyCount; ++k)
    if (kKeys[k] == key) return k;
  return kKeyCount;
}

// The replay of the running game up to its last tick, the position a hint is searched from.
Replay positionReplay(const Game& game) {
  Replay replay = game.lastGame();
  replay.ticks = game.world().ticksRun;
  return replay;
}

// Keys as the worker sends them: "TICK KEY" a line.
std::vector<SolverKey> readKeys(const std::string& text) {
  std::vector<SolverKey> keys;
  std::istringstream in(text);
  std::uint32_t tick = 0;
  int key = 0;
  while (in >> tick >> key) keys.push_back({tick, keyOf(key)});
  return keys;
}

// The worker's progress, to the page.
EM_JS(void, reportHintProgress, (double states, double seconds), {
  if (Module.onHintProgress) Module.onHintProgress(states, seconds);
});

// A game starts showing its quota in red, as the test window's count does.
void showQuota(Page& p) {
  p.count.text = std::to_string(p.game.world().diamondsToCollect);
  p.count.setCountColour(kCountRed);
}

}  // namespace

extern "C" {

// Loads a maze's bytes as the desktop's "Otwórz" does; 0 and the desktop's message (pb_error)
// when it cannot be read.
EMSCRIPTEN_KEEPALIVE int pb_load(const char* data, int size, const char* name) {
  Page& p = page();
  std::string text = bytes(data, size);
  if (!p.game.loadMazeText(text, name, p.error)) return 0;
  p.mazeText = std::move(text);
  p.board.draws.clear();
  p.game.redraw(p.board);
  return 1;
}
EMSCRIPTEN_KEEPALIVE const char* pb_error() { return page().error.c_str(); }
EMSCRIPTEN_KEEPALIVE int pb_columns() { return page().game.world().maxX + 1; }
EMSCRIPTEN_KEEPALIVE int pb_rows() { return page().game.world().maxY + 1; }

EMSCRIPTEN_KEEPALIVE void pb_start(unsigned seed) {
  page().game.start(seed);
  showQuota(page());
}
EMSCRIPTEN_KEEPALIVE int pb_restart(unsigned seed) {
  if (!page().game.restart(seed)) return 0;
  showQuota(page());
  return 1;
}
// Watches a replay's bytes on the maze loaded; 0 and the reader's message when it cannot be read
// or does not fit the maze.
EMSCRIPTEN_KEEPALIVE int pb_watch(const char* data, int size, const char* name, unsigned seed) {
  Page& p = page();
  Replay replay;
  FileError error;
  if (!parseReplay(bytes(data, size), name, replay, error)) {
    p.error = error.polish;
    return 0;
  }
  const World& g = p.game.preparedGame();
  if (!replayFitsMaze(replay, name, g.maxX, g.maxY, kTileSize, error)) {
    p.error = error.polish;
    return 0;
  }
  p.game.prepareAgain();
  p.board.draws.clear();
  p.game.redraw(p.board);
  p.game.watch(replay, replay.seed.value_or(seed));
  showQuota(p);
  return 1;
}

// One frame: 1 a game ran, 2 it ticked, 4 it ended; its messages, "Koniec" last, in pb_messages
// a line each; what it made heard in pb_heard.
EMSCRIPTEN_KEEPALIVE int pb_frame() {
  Page& p = page();
  p.heard.bits = 0;
  p.messages.clear();
  const GameSession::Frame frame = p.game.frame();
  for (const std::string& m : frame.messages) p.messages += m + '\n';
  if (!frame.closing.empty()) p.messages += frame.closing + '\n';
  if (!frame.failure.empty()) p.messages += frame.failure + '\n';
  return (frame.ran ? 1 : 0) | (frame.ticked ? 2 : 0) | (frame.ended ? 4 : 0);
}
EMSCRIPTEN_KEEPALIVE const char* pb_messages() { return page().messages.c_str(); }
EMSCRIPTEN_KEEPALIVE int pb_heard() { return page().heard.bits; }
EMSCRIPTEN_KEEPALIVE const char* pb_event_name(int event) {
  return gameEventName(static_cast<GameEvent>(event));
}

EMSCRIPTEN_KEEPALIVE void pb_key(int key) { page().game.key(keyOf(key)); }
EMSCRIPTEN_KEEPALIVE void pb_click(int x, int y) { page().game.click(x, y); }
EMSCRIPTEN_KEEPALIVE void pb_quit() { page().game.quit(); }
EMSCRIPTEN_KEEPALIVE void pb_pause(int paused) { page().game.pause(paused != 0); }
EMSCRIPTEN_KEEPALIVE int pb_paused() { return page().game.paused(); }
EMSCRIPTEN_KEEPALIVE void pb_set_slowdown(int slowdown) { page().game.setSlowdown(slowdown); }
EMSCRIPTEN_KEEPALIVE int pb_slowdown() { return page().game.slowdown(); }
EMSCRIPTEN_KEEPALIVE int pb_running() { return page().game.running(); }
EMSCRIPTEN_KEEPALIVE int pb_watching() { return page().game.watching(); }
EMSCRIPTEN_KEEPALIVE int pb_won() { return page().game.won(); }
EMSCRIPTEN_KEEPALIVE int pb_hinted() { return page().game.hinted(); }
EMSCRIPTEN_KEEPALIVE unsigned pb_ticks() { return page().game.world().ticksRun; }

// The squares drawn since the last pb_clear_draws, four ints each; pb_redraw adds the whole board.
EMSCRIPTEN_KEEPALIVE const int* pb_draws() { return page().board.draws.data(); }
EMSCRIPTEN_KEEPALIVE int pb_draw_count() { return static_cast<int>(page().board.draws.size() / 4); }
EMSCRIPTEN_KEEPALIVE void pb_clear_draws() { page().board.draws.clear(); }
EMSCRIPTEN_KEEPALIVE void pb_redraw() { page().game.redraw(page().board); }

EMSCRIPTEN_KEEPALIVE const char* pb_count_text() { return page().count.text.c_str(); }
EMSCRIPTEN_KEEPALIVE int pb_count_colour() { return page().count.colour; }

// The game played last, as its replay file.
EMSCRIPTEN_KEEPALIVE const char* pb_replay() {
  Page& p = page();
  p.text = formatReplay(p.game.lastGame());
  return p.text.c_str();
}

// The chooser's picture of a maze: its whole first drawing; 0 when the maze cannot be read. The squares in pb_preview_draws, the size in pb_preview_columns/rows.
EMSCRIPTEN_KEEPALIVE int pb_preview(const char* data, int size) {
  Preview& p = preview();
  std::string error;
  p.board.draws.clear();
  if (!p.game.loadMazeText(bytes(data, size), "maze.maz", error)) return 0;
  p.game.redraw(p.board);
  return 1;
}
EMSCRIPTEN_KEEPALIVE const int* pb_preview_draws() { return preview().board.draws.data(); }
EMSCRIPTEN_KEEPALIVE int pb_preview_draw_count() {
  return static_cast<int>(preview().board.draws.size() / 4);
}
EMSCRIPTEN_KEEPALIVE int pb_preview_columns() { return preview().game.world().maxX + 1; }
EMSCRIPTEN_KEEPALIVE int pb_preview_rows() { return preview().game.world().maxY + 1; }

// For the hint worker: the maze loaded and the running game's replay up to its last tick.
EMSCRIPTEN_KEEPALIVE const char* pb_maze_text() { return page().mazeText.c_str(); }
EMSCRIPTEN_KEEPALIVE int pb_maze_size() { return static_cast<int>(page().mazeText.size()); }
EMSCRIPTEN_KEEPALIVE const char* pb_position_replay() {
  Page& p = page();
  p.text = formatReplay(positionReplay(p.game));
  return p.text.c_str();
}

// In the worker: the solver from where the replay leaves the maze, on one thread, for at most
// `seconds`. The answer: "found" and a line "TICK KEY" per key; "not-winnable"; "not-found".
EMSCRIPTEN_KEEPALIVE const char* pb_hint(const char* maze, int mazeSize, const char* replayText,
                                         double seconds) {
  Page& p = page();
  Replay replay;
  FileError readError;
  ReplayPosition where;
  std::string error;
  if (!parseReplay(replayText, "hint.in", replay, readError) ||
      !positionAfterReplay(bytes(maze, mazeSize), "maze.maz", replay, replay.seed.value_or(0),
                           where, error) ||
      where.end != ReplayEnd::Playing) {
    p.text = "not-found\n";
    return p.text.c_str();
  }
  SolverLimits limits;
  limits.seconds = seconds;
  limits.threads = 1;  // no threads here: every search takes its turns on this one
  const SolverResult result = solvePosition(where.world, limits, nullptr, [](const SolverProgress& s) {
    reportHintProgress(static_cast<double>(s.states), s.seconds);
  });
  if (result.answer == SolverAnswer::Found) {
    p.text = "found\n";
    for (const SolverKey& k : result.input)
      p.text += std::to_string(k.tick) + ' ' + std::to_string(keyNumber(k.key)) + '\n';
  } else {
    p.text = result.answer == SolverAnswer::NotWinnable ? "not-winnable\n" : "not-found\n";
  }
  return p.text.c_str();
}

// On the page: the game is shown the hint (its record says so) and the path it takes, "X Y
// DIRECTION" a line (1 right, 2 up, 3 left, 4 down), from the keys the worker found.
EMSCRIPTEN_KEEPALIVE const char* pb_show_hint(const char* keys) {
  Page& p = page();
  p.game.markHint();
  p.text.clear();
  for (const HintStep& step : hintPath(p.game.hintPosition(), readKeys(keys)))
    p.text += std::to_string(step.x) + ' ' + std::to_string(step.y) + ' ' +
              std::to_string(step.direction) + '\n';
  return p.text.c_str();
}

}  // extern "C"
