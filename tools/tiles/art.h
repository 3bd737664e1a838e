// The tile pictures of Pebbrix, drawn from scratch with QPainter: every picture of the pct32
// folder, the program icon, and the colours the rest of the tool needs.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace art {

// The cave: the Empty picture is exactly this colour, and so is the 2-pixel margin of every
// picture that slides across the board.
QColor caveColour();

struct Picture {
  QString group;  // the name of the picture list it belongs to: "il_dia", "il_inn"
  QString path;   // below the pct32 folder, as the program reads it: "/diam/diam07.bmp"
  QImage image;   // 32 x 32, RGB32
};

// All 192 pictures, in the order the program loads them.
std::vector<Picture> allPictures();

// The program icon, `side` pixels square (a multiple of 32 looks best).
QImage programIcon(int side);
// The program icon for the desktop's icon theme at `side` pixels: the program icon from 48 up,
// smaller ones simplified to stay crisp.
QImage themeIcon(int side);
// The icon of a maze file (.maz) in file managers: a page with a little maze and its diamond.
QImage mazeFileIcon(int side);

}  // namespace art
