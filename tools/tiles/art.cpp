// Drawing of every tile picture. One style throughout: saturated objects with a
// dark outline, lit from the top left, on a dark cave. Everything is computed,
// nothing is read, and no font is used, so the pictures come out byte-identical
// on every build.
#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

#include "drawing/picture_names.h"

namespace art {
namespace {

constexpr int kSide = 32;
constexpr int kFrames = kPicturesPerList;
constexpr double kPi = 3.14159265358979323846;

const QColor kCave(22, 18, 30);
const QColor kInk(10, 7, 14);  // outlines

// Deterministic noise: the same numbers on every machine and every build.
quint32 hash(int a, int b, int c = 0) {
  quint32 h = static_cast<quint32>(a) * 374761393u + static_cast<quint32>(b) * 668265263u +
              static_cast<quint32>(c) * 2246822519u + 0x9e3779b9u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
double noise(int a, int b, int c = 0) { return (hash(a, b, c) & 0xffff) / 65535.0; }

QColor shade(const QColor& c, int delta) {
  return QColor(std::clamp(c.red() + delta, 0, 255), std::clamp(c.green() + delta, 0, 255),
                std::clamp(c.blue() + delta, 0, 255));
}
QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor(qRound(a.red() + (b.red() - a.red()) * t),
                qRound(a.green() + (b.green() - a.green()) * t),
                qRound(a.blue() + (b.blue() - a.blue()) * t));
}

// Phase of frame i (0..15) over `cycles` full cycles per tick; frame 15 ends
// every cycle, so the last frame is always the pose at rest.
double phase(int frame, double cycles) { return 2 * kPi * cycles * (frame + 1) / kFrames; }

using Painting = std::function<void(QPainter&)>;

// A 32 x 32 picture on the cave colour. A moving picture is clipped to its
// inner 28 x 28, so its 2-pixel margin stays the cave colour whatever is drawn.
QImage paint(const Painting& painting, bool moving, QColor background = kCave) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(background);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (moving) p.setClipRect(2, 2, kSide - 4, kSide - 4);
  painting(p);
  return image;
}

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double width = 1.0,
              const QColor& ink = kInk) {
  p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

// A limb: a round-capped thick line with a dark rim.
void limb(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, width + 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPainterPath ellipsePath(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

// A small four-pointed sparkle.
void sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
  QPainterPath star;
  star.moveTo(c.x(), c.y() - r);
  star.quadTo(c, QPointF(c.x() + r, c.y()));
  star.quadTo(c, QPointF(c.x(), c.y() + r));
  star.quadTo(c, QPointF(c.x() - r, c.y()));
  star.quadTo(c, QPointF(c.x(), c.y() - r));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(star);
}

// ---------------------------------------------------------------- ground and
// walls

void setPixel(QImage& image, int x, int y, const QColor& c) {
  image.setPixel(((x % kSide) + kSide) % kSide, ((y % kSide) + kSide) % kSide, c.rgb());
}

// Value noise that repeats every 32 pixels in both directions: `cellsX` by `cellsY` lattice cells
// (divisors of 32), smoothly interpolated. Pictures built on it tile without a seam.
double tileNoise(double x, double y, int cellsX, int cellsY, int seed) {
  const double fx = x * cellsX / kSide, fy = y * cellsY / kSide;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  auto at = [&](int i, int j) {
    return noise(((i % cellsX) + cellsX) % cellsX, ((j % cellsY) + cellsY) % cellsY, seed);
  };
  const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
  const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
  return top + (bottom - top) * sy;
}
double tileNoise(double x, double y, int cells, int seed) {
  return tileNoise(x, y, cells, cells, seed);
}

// Octaves of tileNoise, 0..1: features of 16, 8 and 4 pixels, weighted by `w16`, `w8`, `w4`.
double tileFbm(double x, double y, int seed, double w16 = 0.5, double w8 = 0.3, double w4 = 0.2) {
  return w16 * tileNoise(x, y, 2, seed) + w8 * tileNoise(x, y, 4, seed + 1) +
         w4 * tileNoise(x, y, 8, seed + 2);
}

// Wrapped difference a - b on the 32-pixel torus, in -16..16.
double wrapDelta(double a, double b) {
  double d = std::fmod(a - b, kSide);
  if (d < -kSide / 2) d += kSide;
  if (d >= kSide / 2) d -= kSide;
  return d;
}

// Diggable earth under tufts of grass. The earth is clods lit from the top left in four crisp
// shades; the tufts are spread evenly but at no lattice's places, so nothing lines up in rows;
// and everything wraps across the edges, so a field of it shows no seams.
QImage grass() {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  const QColor soil[] = {QColor(62, 39, 24), QColor(84, 55, 34), QColor(103, 69, 42),
                         QColor(126, 89, 55)};
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Clods of about 4 to 8 pixels; almost nothing larger, which would mark the repeat.
      const double h = tileFbm(x, y, 101, 0.1, 0.45, 0.45);
      // Emboss: higher than the neighbour up-left means a face turned toward the light.
      const double lit = h - tileFbm(x - 1, y - 1, 101, 0.1, 0.45, 0.45);
      const double v = h + 2.5 * lit + (noise(x, y, 102) - 0.5) * 0.1;
      const int band = v < 0.36 ? 0 : v < 0.5 ? 1 : v < 0.64 ? 2 : 3;
      setPixel(image, x, y, soil[band]);
    }
  // Pebbles: a light top, a dark lower edge.
  for (int k = 0; k < 5; ++k) {
    const int x = static_cast<int>(noise(k, 1, 103) * kSide);
    const int y = static_cast<int>(noise(k, 2, 103) * kSide);
    const QColor pebble =
        shade(QColor(150, 136, 118), static_cast<int>(noise(k, 3, 103) * 30) - 15);
    setPixel(image, x, y, shade(pebble, 30));
    setPixel(image, x + 1, y, pebble);
    setPixel(image, x, y + 1, shade(pebble, -30));
    setPixel(image, x + 1, y + 1, shade(pebble, -60));
    setPixel(image, x + 2, y + 1, QColor(44, 28, 18));
  }
  // Tufts spread evenly but at no lattice's places: candidates are taken in turn and kept when
  // they stand far enough from every kept one, measured across the edges too. Blades are drawn
  // pixel by pixel: dark at the root, bright at the tip.
  const QColor blade[] = {QColor(34, 84, 30), QColor(60, 140, 44), QColor(100, 190, 62),
                          QColor(156, 222, 96)};
  std::vector<QPoint> tufts;
  for (int k = 0; k < 400 && tufts.size() < 16; ++k) {
    const QPoint c(static_cast<int>(noise(k, 1, 104) * kSide),
                   static_cast<int>(noise(k, 2, 104) * kSide));
    const bool spaced = std::all_of(tufts.begin(), tufts.end(), [&](const QPoint& t) {
      return std::hypot(wrapDelta(c.x(), t.x()), wrapDelta(c.y(), t.y())) >= 7;
    });
    if (spaced) tufts.push_back(c);
  }
  for (int t = 0; t < static_cast<int>(tufts.size()); ++t) {
    // A fan of blades from one root: the middle one tallest, the outer ones leaning out.
    const int blades = 3 + 2 * static_cast<int>(noise(t, 3, 105) * 2);  // 3 or 5
    const int half = blades / 2;
    const int rootX = tufts[t].x(), rootY = tufts[t].y();
    setPixel(image, rootX + 1, rootY + 1, QColor(44, 27, 16));  // shadow, away from the light
    setPixel(image, rootX + 2, rootY + 1, QColor(60, 38, 23));
    for (int b = -half; b <= half; ++b) {
      const int height = 7 - 2 * std::abs(b) + static_cast<int>(noise(t, 10 + b, 105) * 2);
      const double lean = b * 0.5 + (noise(t, 20 + b, 105) - 0.5) * 0.5;
      for (int i = 0; i < height; ++i) {
        const int px = rootX + b / 2 + static_cast<int>(std::lround(lean * i));
        const int tone = i == 0 ? 0 : i == height - 1 ? 3 : i * 3 < height ? 1 : 2;
        setPixel(image, px, rootY - i, blade[tone]);
      }
    }
  }
  return image;
}

// Bricks in courses of 8 pixels, each course shifted by half a brick; seamless
// when tiled.
QImage bricks(const QColor& base, const QColor& mortar, int seed) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(mortar);
  for (int course = 0; course < 4; ++course) {
    const int top = course * 8;
    const int offset = (course % 2) * 8;
    for (int brick = -1; brick < 2; ++brick) {
      const int left = offset + brick * 16;
      const QColor c = shade(base, static_cast<int>(noise(course, brick & 1, seed) * 24) - 12);
      for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 15; ++x) {
          QColor pixel = shade(c, static_cast<int>(noise(left + x, top + y, seed + 7) * 10) - 5);
          if (y == 0)
            pixel = shade(c, 34);
          else if (x == 0)
            pixel = shade(c, 18);
          else if (y == 6)
            pixel = shade(c, -40);
          else if (x == 14)
            pixel = shade(c, -24);
          setPixel(image, left + x, top + y, pixel);
        }
      }
    }
  }
  return image;
}

QImage wall() { return bricks(QColor(164, 74, 50), QColor(74, 62, 58), 11); }

QImage borderWall() {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  const QColor steel(106, 118, 136);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Brushed along the diagonal, faintly.
      const int streak = static_cast<int>(noise((x + y) / 2, 0, 21) * 10) - 5;
      setPixel(image, x, y, shade(steel, streak));
    }
  for (int i = 0; i < kSide; ++i) {
    setPixel(image, i, 0, QColor(184, 196, 212));
    setPixel(image, 0, i, QColor(184, 196, 212));
    setPixel(image, i, 1, QColor(148, 160, 176));
    setPixel(image, 1, i, QColor(148, 160, 176));
  }
  for (int i = 1; i < kSide; ++i) {
    setPixel(image, i, kSide - 1, QColor(34, 38, 48));
    setPixel(image, kSide - 1, i, QColor(34, 38, 48));
    setPixel(image, i, kSide - 2, QColor(66, 74, 88));
    setPixel(image, kSide - 2, i, QColor(66, 74, 88));
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A pressed cross seam between the rivets.
  p.setPen(QPen(QColor(76, 86, 102), 1));
  p.drawLine(QPointF(4.5, 15.5), QPointF(27.5, 15.5));
  p.setPen(QPen(QColor(140, 152, 170), 1));
  p.drawLine(QPointF(4.5, 16.5), QPointF(27.5, 16.5));
  for (QPointF c :
       {QPointF(6.5, 6.5), QPointF(25.5, 6.5), QPointF(6.5, 25.5), QPointF(25.5, 25.5)}) {
    QRadialGradient g(c.x() - 1, c.y() - 1, 3);
    g.setColorAt(0, QColor(230, 236, 244));
    g.setColorAt(0.5, QColor(140, 150, 166));
    g.setColorAt(1, QColor(60, 66, 80));
    outlined(p, ellipsePath(c.x(), c.y(), 2.4, 2.4), g, 0.8, QColor(30, 34, 44));
  }
  return image;
}

QImage magicWall() {
  QImage image = bricks(QColor(78, 64, 108), QColor(34, 28, 48), 31);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(16, 16, 13);
  glow.setColorAt(0, QColor(200, 120, 255, 200));
  glow.setColorAt(0.5, QColor(150, 70, 240, 90));
  glow.setColorAt(1, QColor(120, 40, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(16, 16), 13, 13);
  // The rune: a lozenge split by a staff, with two hooks.
  QPainterPath rune;
  rune.addPolygon(QPolygonF(
      {QPointF(16, 6), QPointF(23, 16), QPointF(16, 26), QPointF(9, 16), QPointF(16, 6)}));
  rune.moveTo(16, 10);
  rune.lineTo(16, 22);
  rune.moveTo(12, 13);
  rune.lineTo(16, 16);
  rune.lineTo(20, 13);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 40, 200), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(rune);
  p.setPen(QPen(QColor(244, 214, 255), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(rune);
  return image;
}

QImage empty() {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(kCave);
  return image;
}

// The cell the player has just left: the cave with scuffed dust.
QImage trace() {
  QImage image = empty();
  const QColor dust(40, 34, 48), fine(33, 28, 40);
  const int spots[][2] = {{9, 25}, {12, 27}, {19, 26}, {22, 24}, {15, 23}, {25, 27}, {7, 22}};
  for (const auto& s : spots) {
    setPixel(image, s[0], s[1], dust);
    setPixel(image, s[0] + 1, s[1], fine);
    setPixel(image, s[0], s[1] - 1, fine);
  }
  return image;
}

// ---------------------------------------------------------------- objects

// A boulder: round enough to roll, broad and flattened underneath so that it sits heavy. Lit from
// the top left: a flat lit face chipped into it, a core shadow on the far side, a little light
// bounced back from the ground at the lower rim, one crack.
void drawStone(QPainter& p) {
  constexpr double cx = 16, cy = 16.4;
  QPolygonF outline;
  for (int k = 0; k < 16; ++k) {
    const double a = 2 * kPi * k / 16;
    const double r = 12.6 + (noise(k, 0, 41) - 0.5) * 1.6;
    const double y = cy + r * 0.92 * std::sin(a);
    outline << QPointF(cx + r * 1.03 * std::cos(a), std::min(y, 28.0));  // the flat underside
  }
  QPainterPath body;
  body.addPolygon(outline);
  body.closeSubpath();
  QRadialGradient g(11, 10, 21, 11, 10);
  g.setColorAt(0, QColor(190, 180, 166));
  g.setColorAt(0.35, QColor(140, 130, 118));
  g.setColorAt(0.7, QColor(88, 80, 76));
  g.setColorAt(1, QColor(46, 40, 42));
  outlined(p, body, g, 1.5);

  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  // Core shadow on the side turned away from the light.
  p.setBrush(QColor(30, 26, 32, 120));
  p.drawEllipse(QPointF(cx + 7, cy + 7.5), 12, 10.5);
  // Light bounced up from the ground along the lower rim.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 110, 104), 1.2));
  p.drawArc(QRectF(cx - 11.4, cy - 10.4, 22.8, 20.6), -30 * 16, -90 * 16);
  // Chipped faces: flat planes catch the light evenly, with a crisp edge.
  const QPainterPath lit = polygonPath({QPointF(6.5, 12), QPointF(9.5, 7), QPointF(15.5, 5),
                                        QPointF(19, 8.5), QPointF(15.5, 12.5), QPointF(9.5, 14.5)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(206, 198, 186));
  p.drawPath(lit);
  p.setBrush(QColor(168, 158, 146));
  p.drawPath(polygonPath({QPointF(19, 8.5), QPointF(24, 10), QPointF(25.5, 14.5), QPointF(21, 15),
                          QPointF(15.5, 12.5)}));
  p.setBrush(QColor(118, 108, 100));
  p.drawPath(polygonPath({QPointF(9.5, 14.5), QPointF(15.5, 12.5), QPointF(14, 19),
                          QPointF(8, 20.5), QPointF(5, 17)}));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(78, 70, 68), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(
      QPolygonF({QPointF(6.5, 12), QPointF(9.5, 14.5), QPointF(15.5, 12.5), QPointF(19, 8.5)}));
  p.drawPolyline(QPolygonF({QPointF(15.5, 12.5), QPointF(21, 15), QPointF(25.5, 14.5)}));
  p.drawPolyline(QPolygonF({QPointF(15.5, 12.5), QPointF(14, 19), QPointF(8, 20.5)}));
  p.restore();

  // A crack with a lit lip below it.
  QPainterPath crack;
  crack.moveTo(21, 16);
  crack.lineTo(19.5, 19.5);
  crack.lineTo(21.5, 22.5);
  crack.lineTo(20.5, 26);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(130, 120, 112), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(crack.translated(0.8, 0.6));
  p.setPen(QPen(QColor(30, 26, 30), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(crack);
  // The shine on the lit face.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(246, 242, 234));
  p.drawRect(QRectF(10, 8.5, 3, 1));
  p.drawRect(QRectF(9, 9.5, 1, 1));
}

void drawBomb(QPainter& p, bool primed) {
  QRadialGradient g(11.5, 14.5, 14, 11.5, 14.5);
  g.setColorAt(0, primed ? QColor(190, 90, 80) : QColor(124, 126, 144));
  g.setColorAt(0.35, primed ? QColor(96, 30, 28) : QColor(46, 46, 58));
  g.setColorAt(1, primed ? QColor(30, 8, 8) : QColor(12, 12, 18));
  outlined(p, ellipsePath(15, 18.5, 10, 10), g, 1.2, kInk);
  // Rim light on the shadow side keeps the black sphere off the black cave.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(primed ? QColor(255, 110, 80) : QColor(96, 100, 130), 1.1));
  p.drawArc(QRectF(6.2, 9.7, 17.6, 17.6), -20 * 16, -100 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(11, 13.5), 2.2, 1.5);
  // Cap and fuse.
  QTransform t;
  t.translate(21.5, 10.5);
  t.rotate(45);
  QPainterPath cap;
  cap.addRect(-3, -2, 6, 4);
  outlined(p, t.map(cap), QColor(150, 150, 164), 1.0);
  QPainterPath fuse;
  fuse.moveTo(23, 8.5);
  fuse.cubicTo(24.5, 5, 26, 6.5, 26.5, 3.8);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(fuse);
  p.setPen(
      QPen(primed ? QColor(120, 80, 60) : QColor(214, 182, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(fuse);
}

QImage primedBomb() {
  return paint(
      [](QPainter& p) {
        QRadialGradient glow(15, 18, 17);
        glow.setColorAt(0, QColor(230, 40, 20, 220));
        glow.setColorAt(0.6, QColor(170, 20, 10, 110));
        glow.setColorAt(1, QColor(120, 10, 10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRect(0, 0, kSide, kSide);
        drawBomb(p, true);
        // The burning end of the fuse.
        QRadialGradient flame(26.5, 4, 5);
        flame.setColorAt(0, QColor(255, 255, 210));
        flame.setColorAt(0.4, QColor(255, 200, 40, 230));
        flame.setColorAt(1, QColor(255, 80, 0, 0));
        p.setBrush(flame);
        p.drawEllipse(QPointF(26.5, 4), 5, 5);
        sparkle(p, QPointF(26.5, 4), 4.5, QColor(255, 255, 230));
      },
      false);
}

// The gem: a brilliant seen from the side, crown above the girdle, pavilion
// below.
void drawDiamond(QPainter& p, int frame) {
  const QPointF L(4, 13), TL(9.5, 6.5), TR(22.5, 6.5), R(28, 13), B(16, 28.5);
  const QPointF ML(12, 13), MR(20, 13), TML(13, 6.5), TMR(19, 6.5);
  struct Facet {
    QPainterPath path;
    QColor colour;
  } facets[] = {
      {polygonPath({L, TL, TML, ML}), QColor(196, 250, 255)},
      {polygonPath({TML, TMR, MR, ML}), QColor(128, 232, 252)},
      {polygonPath({TMR, TR, R, MR}), QColor(64, 192, 234)},
      {polygonPath({L, ML, B}), QColor(100, 216, 244)},
      {polygonPath({ML, MR, B}), QColor(52, 172, 222)},
      {polygonPath({MR, R, B}), QColor(22, 112, 174)},
  };
  const QPainterPath gem = polygonPath({L, TL, TR, R, B});
  p.setPen(Qt::NoPen);
  for (const Facet& f : facets) {
    p.setBrush(f.colour);
    p.drawPath(f.path);
  }
  p.setPen(QPen(QColor(210, 250, 255, 150), 0.7));
  p.setBrush(Qt::NoBrush);
  for (const Facet& f : facets) p.drawPath(f.path);
  p.setPen(QPen(QColor(8, 36, 64), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(gem);
  if (frame < kFrames - 1) {
    // The glint: a bright band sweeping across the stone, left to right.
    const double x = -8 + 44.0 * frame / (kFrames - 2);
    p.save();
    p.setClipPath(gem, Qt::IntersectClip);
    QPainterPath band =
        polygonPath({QPointF(x, 30), QPointF(x + 4, 30), QPointF(x + 12, 4), QPointF(x + 8, 4)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawPath(band);
    p.restore();
    if (frame >= 5 && frame <= 10) sparkle(p, QPointF(x + 10, 7), 3.2, QColor(255, 255, 255));
  } else {
    sparkle(p, QPointF(9.5, 8), 3.4, QColor(255, 255, 255));
  }
}

QImage diamond(int frame) {
  return paint([frame](QPainter& p) { drawDiamond(p, frame); }, true);
}

// Draws `painting` on a clear layer, then sets it on the cave inside a 1-pixel rim of `rim` round
// everything it covers, kept inside the moving margin. On the dark floor the rim is what the eye
// finds first, whatever the creature's pose.
QImage paintWithRim(const Painting& painting, const QColor& rim) {
  QImage layer(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(3, 3, kSide - 6, kSide - 6);
    painting(p);
  }
  auto covered = [&layer](int x, int y) {
    return x >= 0 && y >= 0 && x < kSide && y < kSide && qAlpha(layer.pixel(x, y)) >= 110;
  };
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(kCave);
  for (int y = 2; y < kSide - 2; ++y)
    for (int x = 2; x < kSide - 2; ++x)
      if (!covered(x, y) &&
          (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1)))
        image.setPixel(x, y, rim.rgb());
  QPainter p(&image);
  p.drawImage(0, 0, layer);
  return image;
}

struct ButterflyColours {
  QColor upper, lower, underside, spot, body, stripe;
};

// Wings open fully at rest and fold once per tick. Folding, they turn their paler underside to us
// and keep a width of their own, so even edge-on they show as a bright blade beside the body.
void drawButterfly(QPainter& p, double open, const ButterflyColours& c) {
  const double turned = std::pow(1 - open, 1.5);  // how much of the underside shows
  const QColor upper = mix(c.upper, c.underside, turned), lower = mix(c.lower, c.underside, turned);
  for (int side : {-1, 1}) {
    // Open, the wings reach the rim's limit, 12 pixels either side of the body's axis; closed,
    // each still stands out a pixel or two beside the body.
    const double ux = 16 + side * (2.2 + 3.8 * open), urx = 1.4 + 5.0 * open;
    const double lx = 16 + side * (2.0 + 3.0 * open), lrx = 1.3 + 4.2 * open;
    QRadialGradient g1(ux - side * urx * 0.3, 9, urx + 4);
    g1.setColorAt(0, shade(upper, 50));
    g1.setColorAt(1, upper);
    outlined(p, ellipsePath(ux, 12, urx, 6.4), g1, 0.9);
    outlined(p, ellipsePath(lx, 21.5, lrx, 4.8), lower, 0.9);
    if (open > 0.4) {
      const double sx = 16 + side * (2.2 + 5.4 * open);
      outlined(p, ellipsePath(sx, 11.5, 2.2 * open, 2.2), c.spot, 0.7);
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(QPointF(sx, 11.5), 0.9 * open, 0.9);
    }
  }
  // The body: dark, ringed with bright bands.
  const QPainterPath body = ellipsePath(16, 16.5, 2.4, 8.5);
  outlined(p, body, c.body, 1.0);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  p.setBrush(c.stripe);
  for (double y : {12.5, 16.5, 20.5}) p.drawRect(QRectF(13, y, 6, 1.4));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 8.5), QPointF(12, 4.5));
  p.drawLine(QPointF(17, 8.5), QPointF(20, 4.5));
  p.setPen(Qt::NoPen);
  p.setBrush(c.spot);
  p.drawEllipse(QPointF(12, 4.5), 1.2, 1.2);
  p.drawEllipse(QPointF(20, 4.5), 1.2, 1.2);
}

QImage butterfly(int frame) {
  const double open = (1 + std::cos(phase(frame, 1))) / 2;
  const ButterflyColours colours{QColor(240, 58, 180), QColor(160, 40, 210), QColor(255, 196, 238),
                                 QColor(255, 214, 48), QColor(70, 26, 74),   QColor(255, 214, 48)};
  return paintWithRim([&](QPainter& p) { drawButterfly(p, open, colours); }, QColor(255, 170, 226));
}

QImage hitButterfly() {
  return paint(
      [](QPainter& p) {
        const ButterflyColours grey{QColor(132, 128, 136), QColor(96, 92, 102),
                                    QColor(180, 176, 184), QColor(170, 168, 160),
                                    QColor(58, 56, 62),    QColor(150, 148, 140)};
        drawButterfly(p, 0.55, grey);
        // Dazed: little stars above its head.
        sparkle(p, QPointF(7, 6), 3, QColor(230, 230, 210));
        sparkle(p, QPointF(25, 5), 2.5, QColor(200, 200, 190));
        sparkle(p, QPointF(27, 12), 2, QColor(170, 170, 160));
      },
      true);
}

// The devil: a horned head with a heavy frowning brow, slit eyes that burn brighter once per
// tick and a wide mouth of jagged teeth that works as it walks. Angular everywhere, a pointed
// chin and swept-back ears, so that it never reads as a friendly face.
QImage devil(int frame) {
  const double glow = 0.5 + 0.5 * std::cos(phase(frame, 1));   // brightest at rest
  const double snarl = 0.5 - 0.5 * std::cos(phase(frame, 2));  // the jaw works twice a tick
  const QColor red(200, 26, 26), darkRed(96, 6, 14);
  return paint(
      [glow, snarl, red, darkRed](QPainter& p) {
        // Horns: thick at the root, sweeping out, then up to sharp points.
        for (int side : {-1, 1}) {
          QPainterPath horn;
          horn.moveTo(16 + side * 4, 8.2);
          horn.cubicTo(16 + side * 10, 9.2, 16 + side * 12.8, 6.5, 16 + side * 11.6, 2.2);
          horn.cubicTo(16 + side * 10.2, 5.4, 16 + side * 8, 6, 16 + side * 6.5, 5.8);
          horn.cubicTo(16 + side * 5, 5.6, 16 + side * 3.5, 5.8, 16 + side * 2.5, 6.4);
          horn.closeSubpath();
          QLinearGradient hg(16 + side * 3, 7, 16 + side * 11, 2.4);
          hg.setColorAt(0, QColor(244, 232, 204));
          hg.setColorAt(0.55, QColor(196, 170, 132));
          hg.setColorAt(1, QColor(92, 64, 52));
          outlined(p, horn, hg, 1.1);
        }
        // Ears: pointed, swept back.
        for (int side : {-1, 1})
          outlined(p,
                   polygonPath({QPointF(16 + side * 8.5, 12.5), QPointF(16 + side * 13, 10.5),
                                QPointF(16 + side * 9, 17)}),
                   darkRed, 1.0);
        // The head: broad brow and cheekbones narrowing to a pointed chin with a goatee.
        QPainterPath head;
        head.moveTo(16, 5.5);
        head.cubicTo(21.5, 5.5, 25, 8, 25, 13);
        head.cubicTo(25, 17, 23, 20, 21, 23);
        head.lineTo(17.5, 27);
        head.lineTo(16, 29.2);
        head.lineTo(14.5, 27);
        head.lineTo(11, 23);
        head.cubicTo(9, 20, 7, 17, 7, 13);
        head.cubicTo(7, 8, 10.5, 5.5, 16, 5.5);
        QRadialGradient skin(12, 9, 20, 12, 9);
        skin.setColorAt(0, QColor(255, 92, 64));
        skin.setColorAt(0.4, red);
        skin.setColorAt(1, darkRed);
        outlined(p, head, skin, 1.3);
        // Cheek hollows and the goatee.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 4, 12, 150));
        p.drawPath(polygonPath({QPointF(8.5, 17), QPointF(11.5, 18.5), QPointF(11.5, 22)}));
        p.drawPath(polygonPath({QPointF(23.5, 17), QPointF(20.5, 18.5), QPointF(20.5, 22)}));
        p.setBrush(QColor(40, 4, 10));
        p.drawPath(polygonPath({QPointF(14.6, 26.4), QPointF(17.4, 26.4), QPointF(16, 29.6)}));
        // The brow: a heavy V pressed down onto the eyes.
        outlined(p,
                 polygonPath({QPointF(7, 9.2), QPointF(16, 13), QPointF(25, 9.2), QPointF(25, 11.2),
                              QPointF(16, 15.6), QPointF(7, 11.2)}),
                 QColor(60, 0, 8), 0.8);
        // Eyes: slits under the brow slanting down to the nose, set pixel by pixel so they stay
        // sharp, glowing from within.
        const QColor eye = mix(QColor(255, 140, 20), QColor(255, 248, 140), glow);
        const int slit[][3] = {{12, 8, 9}, {13, 8, 11}, {14, 10, 13}, {15, 12, 14}};  // y, x0, x1
        p.setPen(Qt::NoPen);
        for (int side : {-1, 1})
          for (const auto& row : slit)
            for (int x = row[1]; x <= row[2]; ++x) {
              const int px = side < 0 ? x : kSide - 1 - x;
              p.fillRect(QRect(px, row[0], 1, 1), x == 11 && row[0] > 12 ? QColor(120, 0, 0) : eye);
            }
        // The mouth: wide, with a row of jagged teeth above and below.
        const double jaw = 24.2 + 1.2 * snarl;
        QPainterPath mouth;
        mouth.moveTo(9.5, 19.6);
        mouth.lineTo(22.5, 19.6);
        mouth.quadTo(20.5, jaw, 16, jaw);
        mouth.quadTo(11.5, jaw, 9.5, 19.6);
        outlined(p, mouth, QColor(44, 0, 6), 1.0);
        p.save();
        p.setClipPath(mouth, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 248, 226));
        for (int t = 0; t < 6; ++t) {
          const double x = 10 + t * 2.2;
          p.drawPolygon(
              QPolygonF({QPointF(x, 19.4), QPointF(x + 2.2, 19.4), QPointF(x + 1.1, 22.2)}));
        }
        for (int t = 0; t < 4; ++t) {
          const double x = 11.6 + t * 2.2;
          p.drawPolygon(QPolygonF(
              {QPointF(x, jaw + 0.4), QPointF(x + 2.2, jaw + 0.4), QPointF(x + 1.1, jaw - 2.4)}));
        }
        p.restore();
      },
      true);
}

// Molten rock; the surface churns and bubbles rise once per tick. Seamless when
// tiled.
QImage lava(int frame) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  const double t = phase(frame, 1);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double u = 2 * kPi * x / kSide, v = 2 * kPi * y / kSide;
      double heat = 0.5 + 0.22 * std::sin(u + 2 * v + t) + 0.18 * std::sin(3 * u - v - t) +
                    0.12 * std::cos(2 * u + 3 * v + 2 * t) + (noise(x, y, 61) - 0.5) * 0.12;
      QColor c = heat < 0.5 ? mix(QColor(110, 14, 8), QColor(226, 70, 16), heat / 0.5)
                            : mix(QColor(226, 70, 16), QColor(255, 196, 56), (heat - 0.5) / 0.5);
      image.setPixel(x, y, c.rgb());
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double bubbles[][3] = {{7, 26, 2.6}, {19, 12, 2.0}, {26, 30, 3.0}, {13, 4, 1.6}};
  for (const auto& b : bubbles) {
    const double y = std::fmod(b[1] - 2.0 * (frame + 1) + 64, kSide);
    for (int wrap = -1; wrap <= 1; ++wrap) {
      QRadialGradient g(b[0] - b[2] * 0.4, y + wrap * kSide - b[2] * 0.4, b[2] * 1.4);
      g.setColorAt(0, QColor(255, 248, 190));
      g.setColorAt(1, QColor(255, 150, 30));
      outlined(p, ellipsePath(b[0], y + wrap * kSide, b[2], b[2]), g, 0.9, QColor(140, 30, 6));
    }
  }
  return image;
}

// The explosion, one tick long. Every frame after the first flash is a pattern that repeats every
// 32 pixels and fills the square to its edges, so the squares of a blast join into one fire and
// one cloud of smoke instead of showing a burst per square. Colours come from a few crisp bands,
// no soft edges, like the rest of the set.
QImage explosion(int frame) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  const QColor fire[] = {QColor(74, 14, 12),   QColor(150, 26, 12),  QColor(222, 70, 16),
                         QColor(255, 142, 30), QColor(255, 214, 72), QColor(255, 250, 214)};
  if (frame < 10) {
    // Flash, then fire: tongues of flame (taller than wide) rising through the square, cooling
    // frame by frame. The first frames add a white-hot core, which the fire soon swamps.
    const double cooling = frame < 2 ? 0 : (frame - 2) / 7.0;
    const double core = frame < 3 ? 0.5 * (3 - frame) / 3.0 : 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const double rise = y + 4.0 * frame;
        const double n = 0.6 * tileNoise(x, rise, 8, 4, 201) + 0.4 * tileNoise(x, rise, 16, 8, 202);
        const double d = std::hypot(x - 15.5, y - 15.5) / 16;
        double heat = 0.86 - 0.6 * cooling + 0.95 * (n - 0.5) + core * (1 - 1.4 * d);
        if (frame == 0) heat -= 0.2 * d;  // the very first flash is a little smaller
        const int band = heat < 0.24   ? -1
                         : heat < 0.36 ? 0
                         : heat < 0.5  ? 1
                         : heat < 0.64 ? 2
                         : heat < 0.78 ? 3
                         : heat < 0.94 ? 4
                                       : 5;
        const QColor soot = frame == 0 ? kCave : QColor(56, 44, 50);
        image.setPixel(x, y, (band < 0 ? soot : fire[band]).rgb());
      }
    return image;
  }
  // Smoke: billows spread evenly at no lattice's places and wrapping across the edges, so the
  // cloud has no middle and a blast's squares show one cloud. Each billow is lit from the top
  // left and the cloud has a dark rim; the billows rise, swell and darken, and the cloud thins
  // out as a dither, which keeps every pixel crisp. In the first smoke frames embers still glow
  // through the gaps.
  struct Billow {
    double x, y, r, pace;
  };
  std::vector<Billow> billows;
  for (int k = 0; k < 600 && billows.size() < 10; ++k) {
    const Billow b{noise(k, 1, 205) * kSide, noise(k, 2, 205) * kSide, 4.4 + noise(k, 3, 205) * 3.6,
                   0.6 + noise(k, 4, 205) * 0.7};
    const bool spaced = std::all_of(billows.begin(), billows.end(), [&](const Billow& o) {
      return std::hypot(wrapDelta(b.x, o.x), wrapDelta(b.y, o.y)) >= 9;
    });
    if (spaced) billows.push_back(b);
  }
  const double age = (frame - 10) / 5.0;  // 0 at bo11, 1 at bo16
  const double fade = std::pow(age, 1.4);
  auto radius = [age](const Billow& b) { return b.r * (1.0 + 0.15 * age * b.pace); };
  // The topmost billow over a pixel centre, -1 for none; (dx, dy) from its centre.
  auto billowAt = [&](double x, double y, double& dx, double& dy) {
    for (int k = static_cast<int>(billows.size()) - 1; k >= 0; --k) {
      dx = wrapDelta(x, billows[k].x);
      dy = wrapDelta(y, billows[k].y - 3 * age);
      const double r = radius(billows[k]);
      if (dx * dx + dy * dy <= r * r) return k;
    }
    return -1;
  };
  const QColor light = mix(QColor(124, 112, 118), QColor(88, 82, 98), fade);
  const QColor mid = mix(QColor(82, 72, 80), QColor(62, 56, 74), fade);
  const QColor dark = mix(QColor(66, 46, 50), QColor(44, 38, 54), fade);
  const QColor rim = mix(QColor(26, 20, 30), kCave, fade);
  // Which pixels of the cloud still show: all, then three in four, one in two, one in four.
  const int thinning = age < 0.35 ? 0 : age < 0.65 ? 1 : age < 0.9 ? 2 : 3;
  auto shows = [thinning](int x, int y) {
    switch (thinning) {
      case 0:
        return true;
      case 1:
        return x % 2 != 0 || y % 2 != 0;
      case 2:
        return (x + y) % 2 == 0;
      default:
        return x % 2 == 0 && y % 2 == 0;
    }
  };
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      if (!shows(x, y)) {
        image.setPixel(x, y, kCave.rgb());
        continue;
      }
      double dx = 0, dy = 0, ex = 0, ey = 0;
      const int k = billowAt(x + 0.5, y + 0.5, dx, dy);
      QColor c;
      if (k >= 0) {
        const double r = radius(billows[k]);
        // A billow is one tone, with a lit scalloped edge along its top and a shadowed one
        // along its underside: the look of a cloud, not of faceted rock.
        const double edge = r - std::hypot(dx, dy);
        const double facing = (-0.6 * dx - 0.8 * dy) / r;  // toward the light
        c = mid;
        if (edge < 1.6 && facing > 0.1) c = light;
        if (edge < 1.2 && facing < -0.5) c = dark;
        if (facing > 0.35 && edge > 2.2 && edge < 3.2 && (x + y) % 2 == 0) c = light;
      } else if (frame < 12) {
        // Between the first billows: sooty air with a few embers still glowing.
        const double n = tileNoise(x, y, 16, 203 + frame);
        c = n > 0.82 ? fire[3 - (frame - 10)] : n > 0.74 ? fire[1] : QColor(48, 38, 46);
      } else if (billowAt(x + 1.5, y + 0.5, ex, ey) >= 0 ||
                 billowAt(x - 0.5, y + 0.5, ex, ey) >= 0 ||
                 billowAt(x + 0.5, y + 1.5, ex, ey) >= 0 ||
                 billowAt(x + 0.5, y - 0.5, ex, ey) >= 0) {
        c = rim;
      } else {
        c = kCave;
      }
      image.setPixel(x, y, c.rgb());
    }
  return image;
}

// ---------------------------------------------------------------- the exit
// door

void drawDoorFrame(QPainter& p) {
  // Dressed stone blocks around an arched opening.
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, 0, kSide, kSide), QColor(120, 110, 96));
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      const QRectF block(col * 11 - (row % 2) * 5, row * 8, 10, 7);
      p.fillRect(block,
                 shade(QColor(150, 138, 118), static_cast<int>(noise(row, col, 91) * 20) - 10));
      p.fillRect(QRectF(block.x(), block.y(), block.width(), 1), QColor(186, 176, 156));
    }
}

QPainterPath doorOpening() {
  QPainterPath path;
  path.moveTo(6, 32);
  path.lineTo(6, 12);
  path.arcTo(QRectF(6, 3, 20, 18), 180, -180);
  path.lineTo(26, 32);
  path.closeSubpath();
  return path;
}

QImage closedDoor() {
  return paint(
      [](QPainter& p) {
        drawDoorFrame(p);
        const QPainterPath opening = doorOpening();
        p.setPen(QPen(QColor(40, 30, 24), 2));
        p.setBrush(QColor(40, 30, 24));
        p.drawPath(opening);
        p.save();
        p.setClipPath(opening);
        for (int plank = 0; plank < 4; ++plank) {
          const QColor c =
              shade(QColor(150, 86, 36), static_cast<int>(noise(plank, 1, 93) * 24) - 12);
          QLinearGradient g(7 + plank * 5, 0, 12 + plank * 5, 0);
          g.setColorAt(0, shade(c, 26));
          g.setColorAt(1, shade(c, -20));
          p.fillRect(QRectF(7 + plank * 5, 3, 4.3, 29), g);
        }
        // Iron bands with rivets.
        for (double y : {11.0, 24.0}) {
          p.fillRect(QRectF(6, y, 20, 2.6), QColor(52, 54, 66));
          p.fillRect(QRectF(6, y, 20, 0.8), QColor(120, 124, 140));
          p.setBrush(QColor(170, 174, 186));
          p.setPen(Qt::NoPen);
          for (double x : {9.0, 16.0, 23.0}) p.drawEllipse(QPointF(x, y + 1.3), 0.9, 0.9);
        }
        p.restore();
        // A big padlock: unmistakably shut.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 3.2));
        p.drawArc(QRectF(13, 12.5, 6, 7), 0, 180 * 16);
        p.setPen(QPen(QColor(200, 204, 214), 1.6));
        p.drawArc(QRectF(13, 12.5, 6, 7), 0, 180 * 16);
        QLinearGradient lock(12, 16, 20, 23);
        lock.setColorAt(0, QColor(255, 236, 120));
        lock.setColorAt(1, QColor(196, 140, 20));
        QPainterPath body;
        body.addRoundedRect(QRectF(11.5, 16, 9, 7.5), 1.5, 1.5);
        outlined(p, body, lock, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 19), 1.1, 1.1);
        p.drawRect(QRectF(15.5, 19, 1, 2.6));
      },
      false);
}

void drawOpenDoor(QPainter& p) {
  drawDoorFrame(p);
  const QPainterPath opening = doorOpening();
  QRadialGradient light(16, 20, 16);
  light.setColorAt(0, QColor(255, 255, 236));
  light.setColorAt(0.45, QColor(255, 236, 140));
  light.setColorAt(1, QColor(255, 170, 50));
  p.setPen(QPen(QColor(40, 30, 24), 2));
  p.setBrush(light);
  p.drawPath(opening);
  // The door leaf swung inwards, seen edge-on at the left.
  outlined(p, polygonPath({QPointF(6.5, 12), QPointF(10, 9.5), QPointF(10, 29), QPointF(6.5, 32)}),
           QColor(120, 66, 28), 0.9);
  // Light spilling onto the threshold.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 160, 120));
  p.drawPolygon(QPolygonF({QPointF(7, 32), QPointF(25, 32), QPointF(29, 30.5), QPointF(3, 30.5)}));
}

QImage openDoor() { return paint(drawOpenDoor, false); }

// ---------------------------------------------------------------- the player

enum class View { Front, Back, Right };

struct Pose {
  View view = View::Front;
  double stride = 0;   // -1..1: how far the legs swing
  double bob = 0;      // pixels up
  bool push = false;   // leaning into a push (side view)
  bool cheer = false;  // arms up
  int eyes = 0;        // 0 open, 1 shut, 2 glancing aside
};

const QColor kHelmet(244, 198, 40), kSkin(246, 196, 156), kShirt(48, 114, 226),
    kTrousers(38, 52, 128), kBoots(104, 62, 30), kHair(110, 62, 30), kPack(130, 108, 56);

void drawHeadFront(QPainter& p, double cx, double cy, int eyes, bool back) {
  outlined(p, ellipsePath(cx, cy, 6, 6), back ? kHair : kSkin, 1.1);
  // Helmet: a dome with a brim and a lamp.
  QPainterPath dome;
  dome.moveTo(cx - 6.6, cy - 0.5);
  dome.arcTo(QRectF(cx - 6.6, cy - 7.2, 13.2, 13.4), 180, -180);
  dome.closeSubpath();
  QLinearGradient g(cx - 6, cy - 7, cx + 4, cy);
  g.setColorAt(0, shade(kHelmet, 50));
  g.setColorAt(1, shade(kHelmet, -40));
  outlined(p, dome, g, 1.1);
  if (!back) {
    outlined(p, ellipsePath(cx, cy - 3.6, 1.8, 1.6), QColor(255, 255, 220), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    if (eyes == 1) {
      p.drawRect(QRectF(cx - 3.5, cy + 2, 2.2, 0.9));
      p.drawRect(QRectF(cx + 1.3, cy + 2, 2.2, 0.9));
    } else {
      const double look = eyes == 2 ? 1.0 : 0.0;
      p.drawRect(QRectF(cx - 3 + look, cy + 1.2, 1.6, 2.0));
      p.drawRect(QRectF(cx + 1.4 + look, cy + 1.2, 1.6, 2.0));
    }
    p.setPen(QPen(QColor(150, 60, 50), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 2, cy + 2.4, 4, 2.4), 200 * 16, 140 * 16);
  }
}

void drawPlayerFront(QPainter& p, const Pose& pose) {
  const bool back = pose.view == View::Back;
  p.save();
  p.translate(0, -pose.bob);
  // Legs: walking toward us or away, each foot lifts in turn.
  const double liftL = std::max(0.0, pose.stride) * 2.5, liftR = std::max(0.0, -pose.stride) * 2.5;
  limb(p, QPointF(13, 22), QPointF(13, 26 - liftL), 3.4, kTrousers);
  limb(p, QPointF(19, 22), QPointF(19, 26 - liftR), 3.4, kTrousers);
  outlined(p, ellipsePath(12.6, 27.4 - liftL, 2.6, 1.6), kBoots, 1.0);
  outlined(p, ellipsePath(19.4, 27.4 - liftR, 2.6, 1.6), kBoots, 1.0);
  // Arms swing against the legs, or go up in a cheer.
  if (pose.cheer) {
    limb(p, QPointF(10, 15.5), QPointF(5.5, 8), 2.8, kShirt);
    limb(p, QPointF(22, 15.5), QPointF(26.5, 8), 2.8, kShirt);
    outlined(p, ellipsePath(5.2, 6.8, 1.8, 1.8), kSkin, 0.9);
    outlined(p, ellipsePath(26.8, 6.8, 1.8, 1.8), kSkin, 0.9);
  } else {
    limb(p, QPointF(9.5, 16), QPointF(8.2, 21 - pose.stride * 1.5), 2.8, kShirt);
    limb(p, QPointF(22.5, 16), QPointF(23.8, 21 + pose.stride * 1.5), 2.8, kShirt);
    outlined(p, ellipsePath(8.2, 22.3 - pose.stride * 1.5, 1.7, 1.7), kSkin, 0.9);
    outlined(p, ellipsePath(23.8, 22.3 + pose.stride * 1.5, 1.7, 1.7), kSkin, 0.9);
  }
  QPainterPath torso;
  torso.addRoundedRect(QRectF(9.5, 13.5, 13, 10), 3, 3);
  QLinearGradient g(9, 13, 22, 23);
  g.setColorAt(0, shade(kShirt, 40));
  g.setColorAt(1, shade(kShirt, -30));
  outlined(p, torso, g, 1.1);
  if (back) {
    QPainterPath pack;
    pack.addRoundedRect(QRectF(11.5, 14.5, 9, 7.5), 1.5, 1.5);
    outlined(p, pack, kPack, 0.9);
    p.fillRect(QRectF(12.5, 17.5, 7, 1), shade(kPack, -40));
  } else {
    p.fillRect(QRectF(10, 20.5, 12, 1.6), QColor(70, 40, 20));
    p.fillRect(QRectF(15, 20.3, 2, 2), QColor(250, 210, 60));
  }
  drawHeadFront(p, 16, 9.5, pose.eyes, back);
  p.restore();
}

// Side view, facing right, at the front view's scale: the same head, helmet and torso height, and
// feet that come down on the same ground line.
void drawPlayerSide(QPainter& p, const Pose& pose) {
  const double s = pose.stride;
  // Which foot swings forward is lifted: the one whose stride is growing.
  const double swing = std::cos(std::asin(std::clamp(s, -1.0, 1.0)));
  p.save();
  p.translate(0, -pose.bob);
  const QPointF hip(pose.push ? 13.5 : 15, 21.5);
  const double lean = pose.push ? 14 : 0;
  auto drawLeg = [&](double reach, double lift, int darken) {
    const QPointF ankle(hip.x() + reach, 27 - lift);
    limb(p, hip, ankle, 3.6, shade(kTrousers, darken));
    QPainterPath boot;
    boot.addRoundedRect(QRectF(ankle.x() - 2.2, ankle.y() - 1.2, 5.8, 3), 1.3, 1.3);
    outlined(p, boot, shade(kBoots, darken), 1.0);
  };
  // Pushing, the rear leg braces far back and the front one stays under the body.
  const double front = pose.push ? 3 + 1.5 * s : 4.5 * s;
  const double rear = pose.push ? -7 + 1.5 * s : -4.5 * s;
  const double frontLift = pose.push ? 0 : (s > 0 ? 1.5 * swing : 0);
  const double rearLift = pose.push ? 0 : (s < 0 ? 1.5 * swing : 0);
  drawLeg(rear, rearLift, -30);

  // The upper body, leaning from the hip when pushing.
  p.save();
  p.translate(hip);
  p.rotate(lean);
  p.translate(-hip);
  const QPointF shoulder(hip.x() + 0.5, 15.8);
  auto armEnd = [&](double angleDeg, double length) {
    const double a = angleDeg * kPi / 180;
    return QPointF(shoulder.x() + length * std::sin(a), shoulder.y() + length * std::cos(a));
  };
  // Walking, the arms swing against the legs; pushing, both reach straight ahead.
  const double armRear = pose.push ? 98 + lean : 32 * s, armFront = pose.push ? 90 + lean : -32 * s;
  limb(p, shoulder, armEnd(armRear, 7), 3.0, shade(kShirt, -40));
  p.restore();

  drawLeg(front, frontLift, 0);

  p.save();
  p.translate(hip);
  p.rotate(lean);
  p.translate(-hip);
  QPainterPath pack;
  pack.addRoundedRect(QRectF(hip.x() - 8.5, 14.5, 4.2, 8), 1.3, 1.3);
  outlined(p, pack, kPack, 0.9);
  QPainterPath torso;
  torso.addRoundedRect(QRectF(hip.x() - 5, 13.5, 10.5, 10), 3, 3);
  QLinearGradient g(hip.x() - 5, 13, hip.x() + 5, 23);
  g.setColorAt(0, shade(kShirt, 40));
  g.setColorAt(1, shade(kShirt, -30));
  outlined(p, torso, g, 1.1);
  p.fillRect(QRectF(hip.x() - 4.6, 20.5, 9.7, 1.6), QColor(70, 40, 20));
  p.fillRect(QRectF(hip.x() + 2.6, 20.3, 2, 2), QColor(250, 210, 60));
  // Head in profile, the face's own size: face to the right, helmet brim and lamp forward.
  const QPointF head(hip.x() + 1, 9.5);
  outlined(p, ellipsePath(head.x(), head.y(), 6, 6), kSkin, 1.1);
  outlined(p, ellipsePath(head.x() + 6, head.y() + 2, 1.4, 1.4), kSkin, 0.8);  // nose
  outlined(p, ellipsePath(head.x() - 1.5, head.y() + 1.6, 1.3, 1.7), shade(kSkin, -24), 0.7);
  p.setPen(Qt::NoPen);
  p.setBrush(kHair);
  p.drawRect(QRectF(head.x() - 5.6, head.y() + 0.2, 3, 3.6));
  QPainterPath dome;
  dome.moveTo(head.x() - 6.6, head.y() - 0.3);
  dome.arcTo(QRectF(head.x() - 6.6, head.y() - 7.2, 13.2, 13.4), 180, -180);
  dome.lineTo(head.x() + 8.6, head.y() - 0.3);
  dome.lineTo(head.x() + 8.6, head.y() + 0.7);
  dome.lineTo(head.x() - 6.6, head.y() + 0.7);
  dome.closeSubpath();
  QLinearGradient hg(head.x() - 6, head.y() - 7, head.x() + 4, head.y());
  hg.setColorAt(0, shade(kHelmet, 50));
  hg.setColorAt(1, shade(kHelmet, -40));
  outlined(p, dome, hg, 1.1);
  outlined(p, ellipsePath(head.x() + 5, head.y() - 3.4, 1.8, 1.6), QColor(255, 255, 220), 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(head.x() + 2.6, head.y() + 1.2, 1.6, 2));
  p.setPen(QPen(QColor(150, 60, 50), 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(head.x() + 3.2, head.y() + 4.2), QPointF(head.x() + 4.8, head.y() + 4));
  limb(p, shoulder, armEnd(armFront, pose.push ? 7.5 : 7), 3.0, kShirt);
  const QPointF hand = armEnd(armFront, pose.push ? 8.8 : 8.3);
  outlined(p, ellipsePath(hand.x(), hand.y(), 1.8, 1.8), kSkin, 0.9);
  p.restore();
  p.restore();
}

void drawPlayer(QPainter& p, const Pose& pose) {
  if (pose.view == View::Right)
    drawPlayerSide(p, pose);
  else
    drawPlayerFront(p, pose);
}

QImage player(const Pose& pose) {
  return paint([&pose](QPainter& p) { drawPlayer(p, pose); }, true);
}

// Two strides per tick; frame 15 closes the second stride with the feet
// together.
Pose walkPose(View view, int frame, bool push = false) {
  Pose pose;
  pose.view = view;
  pose.push = push;
  pose.stride = std::sin(phase(frame, 2));
  pose.bob = std::abs(pose.stride) > 0.7 ? 1 : 0;
  return pose;
}

QImage playerAtExit() {
  return paint(
      [](QPainter& p) {
        drawOpenDoor(p);
        Pose pose;
        pose.cheer = true;
        p.translate(0, 1);
        drawPlayer(p, pose);
      },
      false);
}

QImage mirrored(const QImage& image) { return image.mirrored(true, false); }

// Frame `i` of an animated list.
QImage animationFrame(PictureList list, int i) {
  switch (list) {
    case il_b_r: return player(walkPose(View::Right, i));
    case il_b_l: return mirrored(player(walkPose(View::Right, i)));
    case il_b_pl: return mirrored(player(walkPose(View::Right, i, true)));
    case il_b_pr: return player(walkPose(View::Right, i, true));
    case il_b_f: return player(walkPose(View::Front, i));
    case il_b_b: return player(walkPose(View::Back, i));
    case il_dia: return diamond(i);
    case il_mot: return butterfly(i);
    case il_law: return lava(i);
    case il_dev: return devil(i);
    case il_bum: return explosion(i);
    case il_inn: break;
  }
  return {};
}

// Still picture `index` of il_inn.
QImage still(int index) {
  Pose blink;
  blink.eyes = 1;
  Pose glance;
  glance.eyes = 2;
  switch (index) {
    case inn::BorderWall: return borderWall();
    case inn::Wall: return wall();
    case inn::OpenDoor: return openDoor();
    case inn::ClosedDoor: return closedDoor();
    case inn::Grass: return grass();
    case inn::HitButterfly: return hitButterfly();
    case inn::PrimedBomb: return primedBomb();
    case inn::Bomb: return paint([](QPainter& p) { drawBomb(p, false); }, true);
    case inn::Empty: return empty();
    case inn::Stone: return paint(drawStone, true);
    case inn::Trace: return trace();
    case inn::MagicWall: return magicWall();
    case inn::PlayerAtExit: return playerAtExit();
    case inn::PlayerStanding: return player(Pose{});
    case inn::PlayerIdle1: return player(blink);
    case inn::PlayerIdle2: return player(glance);
  }
  return {};
}

}  // namespace

QColor caveColour() { return kCave; }

std::vector<Picture> allPictures() {
  std::vector<Picture> all;
  const auto add = [&](PictureList list, int index, const QImage& image) {
    all.push_back({pictureListName(list), QString::fromStdString(pictureFileName(list, index)),
                   image});
  };
  for (int l = 0; l < il_inn; ++l) {
    const auto list = static_cast<PictureList>(l);
    for (int i = 0; i < kPicturesPerList; ++i) add(list, i, animationFrame(list, i));
  }
  for (int i = 0; i < kPicturesPerList; ++i) add(il_inn, i, still(i));
  return all;
}

QImage programIcon(int side) {
  QImage icon(side, side, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 64.0, side / 64.0);
  QPainterPath badge;
  badge.addRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
  p.setPen(QPen(QColor(70, 60, 90), 2));
  p.setBrush(kCave);
  p.drawPath(badge);
  p.setClipPath(badge);
  p.save();
  p.translate(30, 30);
  p.scale(1.05, 1.05);
  drawStone(p);
  p.restore();
  p.save();
  p.translate(10, -2);
  p.scale(1.4, 1.4);
  drawDiamond(p, kFrames - 1);
  p.restore();
  p.save();
  p.translate(0, 24);
  p.scale(1.25, 1.25);
  drawPlayer(p, Pose{});
  p.restore();
  return icon;
}

namespace {

// The dark rounded badge of the program icon, its edge on the pixel grid at every size.
QPainterPath iconBadge(int side) {
  QPainterPath badge;
  badge.addRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.4, side / 6.4);
  return badge;
}

}  // namespace

QImage themeIcon(int side) {
  if (side >= 48) return programIcon(side);
  // Small: the diamond alone on the badge; the player and the stone would only blur.
  QImage icon(side, side, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath badge = iconBadge(side);
  p.setPen(QPen(QColor(70, 60, 90), 1));
  p.setBrush(kCave);
  p.drawPath(badge);
  p.setClipPath(badge);
  // The gem spans x 4..28 and y 6.5..28.5 of a tile: centred.
  p.translate(side / 2.0, side / 2.0);
  p.scale(side / 30.0, side / 30.0);
  p.translate(-16, -17.5);
  drawDiamond(p, side >= 22 ? kFrames - 1 : 0);
  return icon;
}

QImage mazeFileIcon(int side) {
  QImage icon(side, side, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  // The sheet of paper with its top right corner turned down, in pixels, so that its edges stay
  // on the pixel grid at every size.
  const double unit = side / 64.0;
  const auto px = [unit](double u) { return std::round(u * unit); };
  const double pen = std::max(1.0, std::round(unit)), half = pen / 2;
  const double left = px(9) + half, top = px(1) + half, right = px(55) - half,
               bottom = px(63) - half, fold = px(13);
  const QColor ink(70, 60, 90);
  p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(240, 236, 226));
  p.drawPath(polygonPath({QPointF(left, top), QPointF(right - fold, top),
                          QPointF(right, top + fold), QPointF(right, bottom),
                          QPointF(left, bottom)}));
  p.setBrush(QColor(206, 200, 188));
  p.drawPath(polygonPath({QPointF(right - fold, top), QPointF(right - fold, top + fold),
                          QPointF(right, top + fold)}));
  // The maze on the page: 8 x 8 cells of 4 units, a cave with walls round its diamond. Below 32
  // pixels the walls go, as cells of less than two pixels would only blur.
  p.setPen(Qt::NoPen);
  p.scale(unit, unit);
  const QRectF cave(16, 20, 32, 32);
  p.setBrush(kCave);
  p.drawRect(cave);
  if (side >= 32) {
    const char* const rows[] = {"########", "#..#...#", "#.##.#.#", "#....#.#",
                                "##.....#", "#..#.###", "#..#...#", "########"};
    QPainterPath walls;
    walls.setFillRule(Qt::WindingFill);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (rows[y][x] == '#') walls.addRect(cave.left() + 4 * x, cave.top() + 4 * y, 4, 4);
    p.setBrush(QColor(164, 74, 50));
    p.drawPath(walls.simplified());
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(32, 36);
  const double gem = side >= 32 ? 0.6 : 1.0;
  p.scale(gem, gem);
  p.translate(-16, -17.5);
  drawDiamond(p, kFrames - 1);
  return icon;
}

}  // namespace art
