// pebbrix-tiles: writes the pct32 picture folder and the program icon for the
// build, the icons for the desktop's icon theme, or a contact sheet of every
// picture for people to look at.
//
//   pebbrix-tiles --out DIR     DIR/pct32/... (192 .bmp files) and DIR/pebbrix.png
//   pebbrix-tiles --icons DIR   DIR/hicolor/NxN/apps/pebbrix.png and
//                               DIR/hicolor/NxN/mimetypes/application-x-pebbrix-maze.png
//                               for N = 16, 22, 24, 32, 48, 64, 128, 256
//   pebbrix-tiles --sheet FILE  every picture at twice its size, labelled, grouped by list
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "art.h"

namespace {

// Turns the in-memory tile art into image files, one mode per run. The entry point checks the
// command line and hands the target to one of three writers, which get their images from the art
// functions and pass each finished one through a shared save step. That step creates missing
// folders and writes through QSaveFile, so a failed encode or commit leaves a file already at that
// path as it was. The first failed save ends the run with exit code 1, while files written before
// it stay in place.
bool save(const QImage& image, const QString& path, const char* format) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  return image.save(&file, format) && file.commit();
}

int writePictures(const QString& dir) {
  int written = 0;
  for (const art::Picture& picture : art::allPictures()) {
    // The picture's path already begins with a slash, so none is added after pct32.
    if (!save(picture.image, dir + "/pct32" + picture.path, "BMP")) {
      std::fprintf(stderr, "pebbrix-tiles: cannot write %s/pct32%s\n", qPrintable(dir),
                   qPrintable(picture.path));
      return 1;
    }
    ++written;
  }
  if (!save(art::programIcon(64), dir + "/pebbrix.png", "PNG")) {
    std::fprintf(stderr, "pebbrix-tiles: cannot write %s/pebbrix.png\n", qPrintable(dir));
    return 1;
  }
  std::printf("pebbrix-tiles: %d pictures and the icon in %s\n", written, qPrintable(dir));
  return 0;
}

int writeIcons(const QString& dir) {
  for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // arg fills both %1 places, giving /hicolor/48x48/ for 48. It is applied to the literal before
    // dir is prepended, so a percent sign in dir is left alone.
    const QString folder = dir + QStringLiteral("/hicolor/%1x%1/").arg(side);
    const std::pair<QString, QImage> icons[] = {
        {folder + QStringLiteral("apps/pebbrix.png"), art::themeIcon(side)},
        {folder + QStringLiteral("mimetypes/application-x-pebbrix-maze.png"),
         art::mazeFileIcon(side)},
    };
    for (const auto& [path, image] : icons) {
      if (!save(image, path, "PNG")) {
        std::fprintf(stderr, "pebbrix-tiles: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  std::printf("pebbrix-tiles: the theme icons in %s/hicolor\n", qPrintable(dir));
  return 0;
}

int writeSheet(const QString& path) {
  constexpr int scale = 2, cell = 32 * scale, gapX = 12, labelH = 14, headH = 20, margin = 16;
  // The groups below hold pointers into this vector, so it must stay alive and unchanged until the
  // sheet is drawn.
  const std::vector<art::Picture> pictures = art::allPictures();
  std::vector<std::vector<const art::Picture*>> groups;
  for (const art::Picture& picture : pictures) {
    // Only neighbouring pictures are compared, so a group is an unbroken run of one list name in
    // load order. A new group gets its first picture at once, which keeps front() valid.
    if (groups.empty() || groups.back().front()->group != picture.group) groups.emplace_back();
    groups.back().push_back(&picture);
  }
  const int columns = 16;
  // The last column needs no gap after it: 32 + 16 * 76 - 12 = 1236 pixels.
  const int width = 2 * margin + columns * (cell + gapX) - gapX;
  const int groupH = headH + cell + labelH + 10;
  // The extra 40 is the title strip, matching where y starts below. Each group takes 20 + 64 + 14
  // + 10 = 108 pixels.
  const int height = 2 * margin + static_cast<int>(groups.size()) * groupH + 40;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(92, 92, 100));
  QPainter p(&sheet);
  QFont head(QStringLiteral("DejaVu Sans"));
  head.setPixelSize(13);
  head.setBold(true);
  QFont label(QStringLiteral("DejaVu Sans"));
  label.setPixelSize(10);
  p.setPen(Qt::white);
  p.setFont(head);
  p.drawText(margin, margin + 14,
             QStringLiteral("Pebbrix tile pictures (pct32), shown at twice their size"));
  int y = margin + 40;
  for (const auto& group : groups) {
    p.setFont(head);
    p.setPen(QColor(255, 236, 150));
    p.drawText(margin, y + 14, group.front()->group);
    p.setFont(label);
    p.setPen(Qt::white);
    int x = margin;
    for (const art::Picture* picture : group) {
      p.drawImage(QRect(x, y + headH, cell, cell), picture->image);
      const QString name = QFileInfo(picture->path).fileName();
      // The label box reaches half a gap past the picture on both sides, 76 pixels in all, so
      // neighbouring boxes meet without overlapping.
      p.drawText(QRect(x - gapX / 2, y + headH + cell + 1, cell + gapX, labelH),
                 Qt::AlignHCenter | Qt::AlignTop, name);
      x += cell + gapX;
    }
    y += groupH;
  }
  // Painting has to be finished before the image is read for saving.
  p.end();
  if (!save(sheet, path, "PNG")) {
    std::fprintf(stderr, "pebbrix-tiles: cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::printf("pebbrix-tiles: contact sheet %s\n", qPrintable(path));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Any other argument count leaves the mode empty and ends in the usage message, so argv[2]
  // exists further down.
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "--out" && mode != "--icons" && mode != "--sheet") {
    std::fprintf(stderr, "usage: pebbrix-tiles --out DIR | --icons DIR | --sheet FILE\n");
    return 2;
  }
  const QString target = QString::fromLocal8Bit(argv[2]);
  if (mode == "--out") return writePictures(target);
  if (mode == "--icons") return writeIcons(target);
  // Text needs fonts, and fonts need an application; no screen is wanted.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt picks its platform plugin while this is constructed, so the variable must be set first.
  QGuiApplication app(argc, argv);
  return writeSheet(target);
}
