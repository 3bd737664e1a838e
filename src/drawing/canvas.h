// The one way the game's pictures reach a screen or a file: a canvas that draws picture i of
// list L at a pixel. The twelve picture lists are named here in the order they are loaded.
#pragma once

enum PictureList {
  il_b_r,   // player walking right
  il_b_l,   // player walking left
  il_b_pl,  // player pushing left
  il_b_pr,  // player pushing right
  il_b_f,   // player walking down
  il_b_b,   // player walking up
  il_dia,   // diamond
  il_mot,   // butterfly
  il_law,   // lava
  il_dev,   // devil
  il_bum,   // explosion
  il_inn,   // sixteen still pictures
};
constexpr int kPictureListCount = 12;

// Still pictures of il_inn.
namespace inn {
constexpr int BorderWall = 0, Wall = 1, OpenDoor = 2, ClosedDoor = 3, Grass = 4, HitButterfly = 5,
              PrimedBomb = 6, Bomb = 7, Empty = 8, Stone = 9, Trace = 10, MagicWall = 11,
              PlayerAtExit = 12, PlayerStanding = 13, PlayerIdle1 = 14, PlayerIdle2 = 15;
}

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fills the 32 x 32 square at pixel (x, y) with the board background, white, then draws
  // picture `index` of `list` there. A picture the list does not hold draws nothing.
  virtual void DrawSprite(PictureList list, int x, int y, int index) = 0;
};
