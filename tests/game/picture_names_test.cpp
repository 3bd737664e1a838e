// The files the pictures are read from and drawn into: one name per picture, none shared.
#include "drawing/picture_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PictureFileName, NumbersFramesFrom01To16) {
  struct Case {
    PictureList list;
    int index;
    const char* name;
  } cases[] = {
      {il_b_r, 0, "/b_r/br01.bmp"},       {il_b_l, 8, "/b_l/bl09.bmp"},
      {il_b_pl, 9, "/b_pl/bpl10.bmp"},    {il_b_pr, 15, "/b_pr/bpr16.bmp"},
      {il_b_f, 3, "/b_f/bf_04.bmp"},      {il_b_b, 0, "/b_b/bb_01.bmp"},
      {il_dia, 6, "/diam/diam07.bmp"},    {il_mot, 15, "/moty/mo16.bmp"},
      {il_law, 15, "/lawa/la16.bmp"},     {il_dev, 15, "/diab/d_16.bmp"},
      {il_bum, 6, "/boom/bo07.bmp"},      {il_inn, inn::BorderWall, "/walo.bmp"},
      {il_inn, inn::Empty, "/pust.bmp"},  {il_inn, inn::PlayerAtExit, "/pebbpapa.bmp"},
      {il_inn, inn::PlayerStanding, "/b_s/bo_00.bmp"}, {il_inn, inn::PlayerIdle2, "/b_s/bo_02.bmp"},
      // No such picture.
      {il_dia, -1, ""}, {il_dia, 16, ""}, {il_inn, 16, ""}, {static_cast<PictureList>(12), 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pictureFileName(c.list, c.index), c.name) << c.list << " " << c.index;
}

// Two pictures in one file would be drawn over each other at build time and one of them lost.
TEST(PictureFileName, GivesEveryPictureAFileOfItsOwn) {
  std::set<std::string> names;
  for (int l = 0; l < kPictureListCount; ++l)
    for (int i = 0; i < kPicturesPerList; ++i) {
      const std::string name = pictureFileName(static_cast<PictureList>(l), i);
      EXPECT_EQ(name.rfind('/', 0), 0u) << name;
      EXPECT_EQ(name.substr(name.size() - 4), ".bmp") << name;
      names.insert(name);
    }
  EXPECT_EQ(names.size(), 192u);
}

}  // namespace
