// The pictures the game draws: the twelve picture lists in the order they are loaded, and the file
// each picture is read from below the picture folder (pct32). Eleven lists are animations of 16
// frames; il_inn holds the sixteen still pictures. The loader, the picture maker that draws these
// files at build time, and the build's list of the files it draws all take the names from here.
#pragma once
#include <iterator>
#include <string>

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
// Every list holds this many: the frames of an animation, or the still pictures.
constexpr int kPicturesPerList = 16;

// Still pictures of il_inn.
namespace inn {
constexpr int BorderWall = 0, Wall = 1, OpenDoor = 2, ClosedDoor = 3, Grass = 4, HitButterfly = 5,
              PrimedBomb = 6, Bomb = 7, Empty = 8, Stone = 9, Trace = 10, MagicWall = 11,
              PlayerAtExit = 12, PlayerStanding = 13, PlayerIdle1 = 14, PlayerIdle2 = 15;
}

// The build reads the file names of the two tables below with a pattern (tools/CMakeLists.txt),
// so each entry stays on a line of its own, as written.

// Where the frames of each animated list lie: the prefix, then the frame's number from 01 to 16,
// then ".bmp" ("/b_r/br01.bmp").
struct AnimationFiles {
  PictureList list;
  const char* prefix;
};
inline constexpr AnimationFiles kAnimationFiles[] = {
    {il_b_r, "/b_r/br"},
    {il_b_l, "/b_l/bl"},
    {il_b_pl, "/b_pl/bpl"},
    {il_b_pr, "/b_pr/bpr"},
    {il_b_f, "/b_f/bf_"},
    {il_b_b, "/b_b/bb_"},
    {il_dia, "/diam/diam"},
    {il_mot, "/moty/mo"},
    {il_law, "/lawa/la"},
    {il_dev, "/diab/d_"},
    {il_bum, "/boom/bo"},
};

// The file of each still picture of il_inn.
struct StillFile {
  int index;
  const char* file;
};
inline constexpr StillFile kStillFiles[] = {
    {inn::BorderWall, "/walo.bmp"},
    {inn::Wall, "/wall.bmp"},
    {inn::OpenDoor, "/dooropen.bmp"},
    {inn::ClosedDoor, "/doorclos.bmp"},
    {inn::Grass, "/gras.bmp"},
    {inn::HitButterfly, "/mot2.bmp"},
    {inn::PrimedBomb, "/pac2.bmp"},
    {inn::Bomb, "/pack.bmp"},
    {inn::Empty, "/pust.bmp"},
    {inn::Stone, "/ston.bmp"},
    {inn::Trace, "/trac.bmp"},
    {inn::MagicWall, "/czar.bmp"},
    {inn::PlayerAtExit, "/pebbpapa.bmp"},
    {inn::PlayerStanding, "/b_s/bo_00.bmp"},
    {inn::PlayerIdle1, "/b_s/bo_01.bmp"},
    {inn::PlayerIdle2, "/b_s/bo_02.bmp"},
};

// Both tables are looked up by position: each entry sits at the place its list or index names.
static_assert(std::size(kAnimationFiles) == il_inn && std::size(kStillFiles) == kPicturesPerList);
static_assert([] {
  for (int i = 0; i < il_inn; ++i)
    if (kAnimationFiles[i].list != i) return false;
  for (int i = 0; i < kPicturesPerList; ++i)
    if (kStillFiles[i].index != i) return false;
  return true;
}());

// File name of picture `index` of `list` below the picture folder: "/b_r/br01.bmp" for picture 0
// of il_b_r, "/walo.bmp" for inn::BorderWall; empty for a picture no list holds.
std::string pictureFileName(PictureList list, int index);

// The list's name as the code spells it ("il_dia"), for people looking at the pictures.
const char* pictureListName(PictureList list);
