// Drawing during a game: the cells the rules reported, and the per-frame animation of everything
// that moves.
#include "drawing/board_drawing.h"

#include "maze/tiles.h"

// The order of the list matters: each draw fills its whole square, so where two entries name the
// same square the later one is what stays.
void DrawShown(Canvas& c, const Report& r) {
  for (const ShownSquare& s : r.shown) {
    switch (s.sight) {
      case Sight::Cell: DrawCell(c, s.x, s.y, s.code); break;
      case Sight::PlayerStanding:
        c.DrawSprite(il_inn, kTileSize * s.x, kTileSize * s.y, inn::PlayerStanding);
        break;
      case Sight::PlayerAtExit:
        c.DrawSprite(il_inn, kTileSize * s.x, kTileSize * s.y, inn::PlayerAtExit);
        break;
      case Sight::Trace: c.DrawSprite(il_inn, kTileSize * s.x, kTileSize * s.y, inn::Trace); break;
    }
  }
}

void DrawCell(Canvas& c, int x, int y, std::uint8_t code) {
  PictureList list = il_inn;
  int index = 0;
  switch (code) {
    case tile::Empty: index = inn::Empty; break;
    // The animated codes show index 15, their last frame, as boardPicture does, so a redrawn cell
    // looks like one drawn at loading.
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
  c.DrawSprite(list, kTileSize * x, kTileSize * y, index);
}

void DrawMover(Canvas& c, int x, int y, int dx, int dy, std::uint8_t code, FramePose pose) {
  // The counter runs from 1 while the pictures count from 0: counter 1 shows picture 0 and counter
  // 16 shows picture 15.
  const int frame = pose.frameCounter - 1;
  PictureList list = il_inn;
  // Starts as the animation frame; stones and bombs replace it below, having one still picture in
  // il_inn.
  int index = frame;
  switch (code) {
    case tile::Diamond: list = il_dia; break;
    case tile::Stone: index = inn::Stone; break;
    case tile::Butterfly: list = il_mot; break;
    case tile::Devil: list = il_dev; break;
    case tile::Lava: list = il_law; break;
    case tile::Bomb: index = inn::Bomb; break;
    case tile::Fire: list = il_bum; break;
    default:
      return;  // the animation asks only for the codes above
  }
  c.DrawSprite(list, kTileSize * x + dx, kTileSize * y + dy, index);
}

// Picks the cells that need a new picture this frame and hands each to DrawMover with its shift.
// The motion codes read as 0 for rest, 1 right, 2 up, 3 left and 4 down. With a slide offset of 8,
// a devil at cell (5, 2) with motion 3 gets dx = -8 and is drawn at pixel (152, 64).
void AnimateBoard(Canvas& c, const World& g, FramePose pose) {
  const int s = pose.slideOffset;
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
          // A resting diamond is drawn because its animation goes on, while a resting stone looks
          // the same in each frame and is left alone. Motion 2 draws neither of them.
          draw = (m == 0 && code == tile::Diamond) || m == 1 || m == 3 || m == 4;
          break;
        case tile::Butterfly:
          // Motions above 4 are no direction here, and a butterfly that has one is left as it was
          // last drawn.
          draw = m <= 4;
          break;
        case tile::Devil:
          draw = true;  // a devil is redrawn whatever its motion
          break;
        case tile::Lava:
          draw = m == 0;
          break;
        case tile::Bomb:
          // A bomb is drawn here only while it moves down; one being pushed is drawn by
          // DrawPlayerAndPushed.
          draw = m == 4;
          break;
        case tile::Fire:
          draw = true;
          break;
        default:
          break;
      }
      if (!draw) continue;
      // Fire is drawn whatever its motion value, so it is kept out of the shift; otherwise a value
      // from 1 to 4 would slide it off its cell.
      if (code != tile::Fire && code != tile::Lava) {
        switch (m) {
          case 1: dx = s; break;
          case 2: dy = -s; break;
          case 3: dx = -s; break;
          case 4: dy = s; break;
          // A devil with a motion outside 1 to 4 ends here and is drawn unshifted on its own cell.
          default: break;
        }
      }
      DrawMover(c, x, y, dx, dy, code, pose);
    }
  }
}

// The step flags choose the picture list, the frame counter the picture in it. With no step flag
// set nothing is drawn, so a standing player keeps the picture already on the board.
void DrawPlayerFrame(Canvas& c, const World& g, int dx, int dy, FramePose pose) {
  const int px = kTileSize * g.playerX + dx;
  const int py = kTileSize * g.playerY + dy;
  const int frame = pose.frameCounter - 1;
  if (g.pushing) {
    if (g.stepRight) c.DrawSprite(il_b_pr, px, py, frame);
    if (g.stepLeft) c.DrawSprite(il_b_pl, px, py, frame);
  } else {
    if (g.stepRight) c.DrawSprite(il_b_r, px, py, frame);
    if (g.stepLeft) c.DrawSprite(il_b_l, px, py, frame);
  }
  if (g.stepUp) c.DrawSprite(il_b_b, px, py, frame);
  if (g.stepDown) c.DrawSprite(il_b_f, px, py, frame);
}

// Draws the player and, during a push, the stone or bomb one column ahead with the same offset, so
// the two stay exactly one tile apart. With the player in column 4 and dx = 8, the player is drawn
// at x = 136 and the stone at x = 168.
void DrawPlayerAndPushed(Canvas& c, const World& g, int dx, int dy, FramePose pose) {
  DrawPlayerFrame(c, g, dx, dy, pose);
  if (!g.pushing) return;
  // Without a step to the right the push counts as one to the left; AnimatePlayer calls this for
  // those two directions only.
  const int column = g.stepRight ? g.playerX + 1 : g.playerX - 1;
  const int px = kTileSize * column + dx;
  const int py = kTileSize * g.playerY + dy;
  if (g.pushingStone) c.DrawSprite(il_inn, px, py, inn::Stone);
  if (g.pushingBomb) c.DrawSprite(il_inn, px, py, inn::Bomb);
}

// Turns the slide offset into a signed shift along the axis of the step. Steps up and down skip
// the pushed object, as pushes go sideways only.
void AnimatePlayer(Canvas& c, const World& g, FramePose pose) {
  const int s = pose.slideOffset;
  if (g.stepRight) DrawPlayerAndPushed(c, g, s, 0, pose);
  if (g.stepLeft) DrawPlayerAndPushed(c, g, -s, 0, pose);
  if (g.stepUp) DrawPlayerFrame(c, g, 0, -s, pose);
  if (g.stepDown) DrawPlayerFrame(c, g, 0, s, pose);
}

CellPicture boardPicture(std::uint8_t code) {
  switch (code) {
    case tile::Empty: return {il_inn, inn::Empty};
    case tile::Wall: return {il_inn, inn::Wall};
    case tile::Grass: return {il_inn, inn::Grass};
    case tile::BorderWall: return {il_inn, inn::BorderWall};
    case tile::Player: return {il_inn, inn::PlayerStanding};
    case tile::Diamond: return {il_dia, 15};
    case tile::ExitDoor: return {il_inn, inn::ClosedDoor};
    case tile::Stone: return {il_inn, inn::Stone};
    case tile::Butterfly: return {il_mot, 15};
    case tile::MagicWall: return {il_inn, inn::MagicWall};
    case tile::Devil: return {il_dev, 15};
    case tile::Lava: return {il_law, 15};
    case tile::Bomb: return {il_inn, inn::Bomb};
    // The default picture has index -1. DrawBoard still passes it on, and the canvas then whitens
    // the square without drawing a picture.
    default: return {};
  }
}

// Both limits are last indexes and are included, so maxX = 19 means 20 columns. Unlike
// AnimateBoard, this covers the border ring too.
void DrawBoard(Canvas& c, const Grid& cells, int maxX, int maxY) {
  for (int x = 0; x <= maxX; ++x)
    for (int y = 0; y <= maxY; ++y) {
      const CellPicture picture = boardPicture(cells.at(x, y));
      c.DrawSprite(picture.list, kTileSize * x, kTileSize * y, picture.index);
    }
}
