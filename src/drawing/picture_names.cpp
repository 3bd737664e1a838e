/*
 * Turns a list and an index into a file name through the header's tables, and a list into its
 * spelled name.
 */
#include "drawing/picture_names.h"

std::string pictureFileName(PictureList list, int index) {
  // Must come before the lookups, which use both numbers as array positions.
  if (list < 0 || list >= kPictureListCount || index < 0 || index >= kPicturesPerList) return {};
  if (list == il_inn) return kStillFiles[index].file;
  // Files count from 01: picture 8 gives "09", picture 9 gives "10".
  const int frame = index + 1;
  return kAnimationFiles[list].prefix + std::string(frame < 10 ? "0" : "") +
         std::to_string(frame) + ".bmp";
}

const char* pictureListName(PictureList list) {
  switch (list) {
    case il_b_r: return "il_b_r";
    case il_b_l: return "il_b_l";
    case il_b_pl: return "il_b_pl";
    case il_b_pr: return "il_b_pr";
    case il_b_f: return "il_b_f";
    case il_b_b: return "il_b_b";
    case il_dia: return "il_dia";
    case il_mot: return "il_mot";
    case il_law: return "il_law";
    case il_dev: return "il_dev";
    case il_bum: return "il_bum";
    case il_inn: return "il_inn";
  }
  return "";
}
