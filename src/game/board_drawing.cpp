// Drawing during a game. Nothing redraws the whole board: the rules draw the cells they change,
// and every frame the animation draws what moves, shifted toward its target.
#include "game/board_drawing.h"

#include "maze/tiles.h"

// All drawing in this file goes through here, so a game without a canvas runs the same code and
// draws nothing.
void DrawSprite(GameState& g, PictureList list, int x, int y, int index) {
  if (g.canvas) g.canvas->DrawSprite(list, x, y, index);
}

// Draws the still picture of a cell at its exact place, without any shift; the moving pictures
// come from DrawMover.
void DrawCell(GameState& g, int x, int y, std::uint8_t code) {
  PictureList list = il_inn;
  int index = 0;
  switch (code) {
    case tile::Empty: index = inn::Empty; break;
    // Index 15 is the last of the 16 frames, the same picture firstDrawingFile names as
    // "/diam/diam16.bmp".
    case tile::Diamond: list = il_dia; index = 15; break;
    case tile::ExitDoor: index = inn::ClosedDoor; break;
    case tile::OpenExitDoor: index = inn::OpenDoor; break;
    case tile::Stone: index = inn::Stone; break;
    case tile::Butterfly: list = il_mot; index = 15; break;
    case tile::HitButterfly: index = inn::HitButterfly; break;
    case tile::MagicWall: index = inn::MagicWall; break;
    case tile::Devil: list = il_dev; index = 15; break;
    case tile::Lava: list = il_law; index = 15; break;
    case tile::PrimedBomb: index = inn::PrimedBomb; break;
    default: return;  // Wall, Grass, Border wall, Player, Bomb, Fire...: never redrawn here
  }
  DrawSprite(g, list, g.tileSize * x, g.tileSize * y, index);
}

void DrawMover(GameState& g, int x, int y, int dx, int dy, std::uint8_t code) {
  // RunFrame raises the counter before it draws, so after a tick has set it to 0 the first frame
  // with a step of 1 draws picture 0, not -1.
  const int frame = g.frameCounter - 1;
  PictureList list = il_inn;
  int index = frame;
  switch (code) {
    case tile::Diamond: list = il_dia; break;
    case tile::Stone: index = inn::Stone; break;
    case tile::Butterfly: list = il_mot; break;
    case tile::Devil: list = il_dev; break;
    case tile::Lava: list = il_law; break;
    case tile::Bomb: index = inn::Bomb; break;
    case tile::Fire: list = il_bum; break;
    // AnimateBoard asks only for the seven codes above. A code newly drawn there needs a case here
    // as well, or this message appears for each such cell in each frame.
    default:
      showMessage(g, "??? (1b)");
      return;
  }
  DrawSprite(g, list, g.tileSize * x + dx, g.tileSize * y + dy, index);
}

// Relies on RunFrame having set the frame counter and the slide offset for this frame, and runs
// before the tick, so it shows the moves planned by the tick before. It changes no cell or motion
// itself. With tiles of 32 pixels and an offset of 10, a stone at cell (3, 4) with motion 4 is
// drawn at pixel (96, 138).
void AnimateBoard(GameState& g) {
  const int s = g.slideOffset;
  // Row by row from the top, left to right; the border ring is never drawn.
  for (int y = 1; y <= g.maxY - 1; ++y) {
    for (int x = 1; x <= g.maxX - 1; ++x) {
      const std::uint8_t code = g.cells.at(x, y);
      const int m = g.motion.at(x, y);
      int dx = 0, dy = 0;
      bool draw = false;
      switch (code) {
        case tile::Diamond:
        case tile::Stone:
          // At motion 0 the two codes part: the diamond goes on through its frames, the stone
          // needs no new picture.
          draw = (m == 0 && code == tile::Diamond) || m == 1 || m == 3 || m == 4;
          break;
        case tile::Butterfly:
          draw = m <= 4;
          break;
        case tile::Devil:
          draw = true;  // a devil is redrawn whatever its motion
          break;
        case tile::Lava:
          // Lava with any motion other than 0 is skipped, so it is not animated in that frame.
          draw = m == 0;
          break;
        case tile::Bomb:
          draw = m == 4;
          break;
        case tile::Fire:
          draw = true;
          break;
        default:
          break;
      }
      if (!draw) continue;
      // For fire the motion value is no direction to slide in, so dx and dy stay 0.
      if (code != tile::Fire && code != tile::Lava) {
        switch (m) {
          case 1: dx = s; break;
          case 2: dy = -s; break;
          case 3: dx = -s; break;
          case 4: dy = s; break;
          default: break;
        }
      }
      DrawMover(g, x, y, dx, dy, code);
    }
  }
}

// The flags are tested one by one and not as alternatives, so the code relies on at most one step
// being set; two would draw two pictures.
void DrawPlayerFrame(GameState& g, int dx, int dy) {
  const int px = g.tileSize * g.playerX + dx;
  const int py = g.tileSize * g.playerY + dy;
  const int frame = g.frameCounter - 1;
  // Pushing changes the pictures of the sideways steps only; up and down have one list each.
  if (g.pushing) {
    if (g.stepRight) DrawSprite(g, il_b_pr, px, py, frame);
    if (g.stepLeft) DrawSprite(g, il_b_pl, px, py, frame);
  } else {
    if (g.stepRight) DrawSprite(g, il_b_r, px, py, frame);
    if (g.stepLeft) DrawSprite(g, il_b_l, px, py, frame);
  }
  if (g.stepUp) DrawSprite(g, il_b_b, px, py, frame);
  if (g.stepDown) DrawSprite(g, il_b_f, px, py, frame);
}

// The player is drawn first, then the pushed object over the next column with the same shift.
// Moving left from column 6 with tiles of 32 and dx = -4, the player lands at x = 188 and the
// object at x = 156.
void DrawPlayerAndPushed(GameState& g, int dx, int dy) {
  DrawPlayerFrame(g, dx, dy);
  if (!g.pushing) return;
  const int column = g.stepRight ? g.playerX + 1 : g.playerX - 1;
  const int px = g.tileSize * column + dx;
  const int py = g.tileSize * g.playerY + dy;
  if (g.pushingStone) DrawSprite(g, il_inn, px, py, inn::Stone);
  if (g.pushingBomb) DrawSprite(g, il_inn, px, py, inn::Bomb);
}

// The offset grows during a tick, so each frame puts the player further from the current cell
// toward the next: to the right and down it is added, to the left and up subtracted.
void AnimatePlayer(GameState& g) {
  const int s = g.slideOffset;
  if (g.stepRight) DrawPlayerAndPushed(g, s, 0);
  if (g.stepLeft) DrawPlayerAndPushed(g, -s, 0);
  if (g.stepUp) DrawPlayerFrame(g, 0, -s);
  if (g.stepDown) DrawPlayerFrame(g, 0, s);
}

// Returns string literals, which live as long as the program, so the caller frees nothing.
const char* firstDrawingFile(std::uint8_t code) {
  switch (code) {
    case tile::Empty: return "/pust.bmp";
    case tile::Wall: return "/wall.bmp";
    case tile::Grass: return "/gras.bmp";
    case tile::BorderWall: return "/walo.bmp";
    case tile::Player: return "/b_s/bo_00.bmp";
    case tile::Diamond: return "/diam/diam16.bmp";
    case tile::ExitDoor: return "/doorclos.bmp";
    case tile::Stone: return "/ston.bmp";
    case tile::Butterfly: return "/moty/mo16.bmp";
    case tile::MagicWall: return "/czar.bmp";
    case tile::Devil: return "/diab/d_16.bmp";
    case tile::Lava: return "/lawa/la16.bmp";
    case tile::Bomb: return "/pack.bmp";
    // The open door, the hit butterfly and the primed bomb end here too, though DrawCell has
    // pictures for them.
    default: return "";
  }
}
