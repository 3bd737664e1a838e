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

namespace art {
namespace {

constexpr int kSide = 32;
constexpr int kFrames = 16;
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
QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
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

QImage grass() {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  const QColor earth(92, 60, 36);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      setPixel(image, x, y, shade(earth, static_cast<int>(noise(x, y, 1) * 16) - 8));
  // Pebbles and crumbs, darker below and lighter above, so the earth looks
  // loose.
  for (int k = 0; k < 9; ++k) {
    const int x = static_cast<int>(noise(k, 2, 2) * kSide),
              y = static_cast<int>(noise(k, 3, 2) * kSide);
    const QColor c = k % 3 == 0 ? QColor(140, 108, 76) : QColor(60, 38, 24);
    setPixel(image, x, y, c);
    setPixel(image, x + 1, y, c);
    setPixel(image, x, y + 1, shade(c, -20));
  }
  // Green tufts: a few blades each, darker at the root.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF tufts[] = {{7, 10}, {22, 7}, {15, 19}, {27, 23}, {6, 27}, {31, 14}};
  for (int t = 0; t < 6; ++t) {
    const QPointF base = tufts[t];
    for (int b = -2; b <= 2; ++b) {
      const double lean = b * 1.3 + (noise(t, b, 4) - 0.5);
      const double height = 4.5 - std::abs(b) * 0.8 + noise(t, b, 5);
      for (int wrap = -1; wrap <= 1; ++wrap) {  // blades that cross the edge tile seamlessly
        const QPointF root(base.x() + b * 0.6 + wrap * kSide, base.y());
        const QPointF tip(root.x() + lean, root.y() - height);
        p.setPen(QPen(QColor(30, 84, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(root, tip);
        p.setPen(QPen(b % 2 ? QColor(96, 190, 64) : QColor(140, 220, 88), 0.9, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(root.x(), root.y() - 1), tip);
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

void drawStone(QPainter& p) {
  QPolygonF outline;
  for (int k = 0; k < 14; ++k) {
    const double a = 2 * kPi * k / 14;
    const double r = 11.6 + (noise(k, 0, 41) - 0.5) * 1.8;
    outline << QPointF(16 + r * std::cos(a), 17 + r * 0.95 * std::sin(a));
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  QRadialGradient g(11, 11, 18, 11, 11);
  g.setColorAt(0, QColor(206, 198, 184));
  g.setColorAt(0.45, QColor(138, 128, 116));
  g.setColorAt(1, QColor(64, 58, 54));
  outlined(p, path, g, 1.3);
  p.setPen(QPen(QColor(72, 64, 58), 1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19, 13), QPointF(22, 17));
  p.drawLine(QPointF(22, 17), QPointF(21, 21));
  p.drawLine(QPointF(10, 21), QPointF(13, 23));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 236, 226, 170));
  p.drawEllipse(QPointF(11, 11), 2.5, 1.6);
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

// Wings open fully at rest and fold once per tick.
void drawButterfly(QPainter& p, double open, const QColor& upper, const QColor& lower,
                   const QColor& spot, const QColor& body) {
  const double w = 0.18 + 0.82 * open;
  for (int side : {-1, 1}) {
    QRadialGradient g1(16 + side * 5 * w, 9, 11 * w + 2);
    g1.setColorAt(0, shade(upper, 50));
    g1.setColorAt(1, upper);
    outlined(p, ellipsePath(16 + side * 7 * w, 12, 7 * w + 0.8, 6.2), g1, 1.1);
    outlined(p, ellipsePath(16 + side * 5.5 * w, 21.5, 5 * w + 0.8, 4.8), lower, 1.1);
    if (w > 0.45) {
      outlined(p, ellipsePath(16 + side * 8 * w, 11.5, 2.2 * w, 2.2), spot, 0.7);
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(QPointF(16 + side * 8 * w, 11.5), 0.9 * w, 0.9);
    }
  }
  outlined(p, ellipsePath(16, 16.5, 2.2, 8.5), body, 1.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 8.5), QPointF(12, 4));
  p.drawLine(QPointF(17, 8.5), QPointF(20, 4));
  p.setPen(Qt::NoPen);
  p.setBrush(spot);
  p.drawEllipse(QPointF(12, 4), 1.2, 1.2);
  p.drawEllipse(QPointF(20, 4), 1.2, 1.2);
}

QImage butterfly(int frame) {
  const double open = (1 + std::cos(phase(frame, 1))) / 2;
  return paint(
      [open](QPainter& p) {
        drawButterfly(p, open, QColor(240, 58, 180), QColor(160, 40, 210), QColor(255, 214, 48),
                      QColor(50, 22, 50));
      },
      true);
}

QImage hitButterfly() {
  return paint(
      [](QPainter& p) {
        drawButterfly(p, 0.55, QColor(132, 128, 136), QColor(96, 92, 102), QColor(170, 168, 160),
                      QColor(58, 56, 62));
        // Dazed: little stars above its head.
        sparkle(p, QPointF(7, 6), 3, QColor(230, 230, 210));
        sparkle(p, QPointF(25, 5), 2.5, QColor(200, 200, 190));
        sparkle(p, QPointF(27, 12), 2, QColor(170, 170, 160));
      },
      true);
}

QImage devil(int frame) {
  const double glow = 0.5 + 0.5 * std::cos(phase(frame, 1));  // brightest at rest
  const bool blink = frame == 7;
  return paint(
      [glow, blink](QPainter& p) {
        // Tail behind the body.
        QPainterPath tail;
        tail.moveTo(22, 24);
        tail.cubicTo(28, 25, 28, 18, 26.5, 15);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(tail);
        p.setPen(QPen(QColor(180, 24, 24), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(tail);
        outlined(p, polygonPath({QPointF(26.5, 12), QPointF(29, 16), QPointF(25, 15.5)}),
                 QColor(180, 24, 24), 0.9);
        // Horns.
        for (int side : {-1, 1}) {
          QPainterPath horn;
          horn.moveTo(16 + side * 4, 9.5);
          horn.quadTo(16 + side * 10, 8, 16 + side * 10.5, 2.5);
          horn.quadTo(16 + side * 9, 8.5, 16 + side * 8.5, 12);
          horn.closeSubpath();
          QLinearGradient hg(0, 2, 0, 12);
          hg.setColorAt(0, QColor(250, 244, 220));
          hg.setColorAt(1, QColor(170, 150, 120));
          outlined(p, horn, hg, 1.0);
        }
        // Feet and body.
        outlined(p, ellipsePath(11.5, 27.5, 3, 1.8), QColor(90, 10, 14), 1.0);
        outlined(p, ellipsePath(20.5, 27.5, 3, 1.8), QColor(90, 10, 14), 1.0);
        QRadialGradient body(12, 12, 17, 12, 12);
        body.setColorAt(0, QColor(255, 110, 80));
        body.setColorAt(0.45, QColor(206, 30, 30));
        body.setColorAt(1, QColor(104, 8, 16));
        QPainterPath shape;
        shape.addEllipse(QPointF(16, 17.5), 10.5, 9.5);
        outlined(p, shape, body, 1.3);
        // Eyes: slanted, glowing, pulsing once per tick.
        const QColor eye = mix(QColor(150, 70, 0), QColor(255, 246, 120), glow);
        for (int side : {-1, 1}) {
          const double cx = 16 + side * 4.5;
          QRadialGradient halo(cx, 15.5, 5);
          halo.setColorAt(0, QColor(255, 220, 60, static_cast<int>(60 + 150 * glow)));
          halo.setColorAt(1, QColor(255, 160, 0, 0));
          p.setPen(Qt::NoPen);
          p.setBrush(halo);
          p.drawEllipse(QPointF(cx, 15.5), 5, 5);
          if (blink) {
            p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(cx - 2.5, 15.5), QPointF(cx + 2.5, 15.5));
          } else {
            outlined(
                p,
                polygonPath({QPointF(cx - 3, 14 - side * 1.2), QPointF(cx + 3, 14 + side * 1.2),
                             QPointF(cx + side * 1.5, 17.5)}),
                eye, 0.9);
          }
        }
        // Grin with two fangs.
        QPainterPath mouth;
        mouth.moveTo(10.5, 20.5);
        mouth.quadTo(16, 25.5, 21.5, 20.5);
        mouth.quadTo(16, 23, 10.5, 20.5);
        outlined(p, mouth, QColor(60, 0, 8), 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 240));
        p.drawPolygon(QPolygonF({QPointF(12.8, 21.3), QPointF(14.4, 21.9), QPointF(13.4, 23.6)}));
        p.drawPolygon(QPolygonF({QPointF(19.2, 21.3), QPointF(17.6, 21.9), QPointF(18.6, 23.6)}));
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

// A flash that grows into a fireball, then burns out into smoke.
QImage explosion(int frame) {
  return paint(
      [frame](QPainter& p) {
        p.setPen(Qt::NoPen);
        if (frame < 4) {
          const double r = 6 + 3.2 * frame;
          QRadialGradient g(16, 16, r);
          g.setColorAt(0, QColor(255, 255, 255));
          g.setColorAt(0.5, QColor(255, 246, 150));
          g.setColorAt(1, QColor(255, 160, 40, 0));
          p.setBrush(g);
          p.drawEllipse(QPointF(16, 16), r, r);
          for (int k = 0; k < 8; ++k) {
            const double a = 2 * kPi * k / 8 + 0.3;
            p.setPen(QPen(QColor(255, 250, 200, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16 + r * 0.6 * std::cos(a), 16 + r * 0.6 * std::sin(a)),
                       QPointF(16 + r * 1.15 * std::cos(a), 16 + r * 1.15 * std::sin(a)));
          }
        } else if (frame < 10) {
          const double fade = (frame - 4) / 6.0;
          QPolygonF flames;
          for (int k = 0; k < 16; ++k) {
            const double a = 2 * kPi * k / 16;
            const double r = (k % 2 ? 11.5 : 15.5) + (noise(k, frame, 71) - 0.5) * 3;
            flames << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
          }
          QRadialGradient g(15, 15, 16);
          g.setColorAt(0, mix(QColor(255, 250, 190), QColor(255, 190, 60), fade));
          g.setColorAt(0.45, mix(QColor(255, 160, 30), QColor(230, 90, 20), fade));
          g.setColorAt(1, mix(QColor(220, 50, 20), QColor(130, 30, 20), fade));
          p.setBrush(g);
          p.drawPolygon(flames);
        } else {
          // Smoke: soft grey puffs, spreading and fading into the cave.
          const double fade = (frame - 10) / 5.0;
          const QColor smoke = mix(QColor(130, 104, 88), QColor(54, 48, 62), fade);
          const QPointF puffs[] = {{12, 13}, {21, 12}, {16, 20}, {10, 21}, {22, 21}};
          for (int k = 0; k < 5; ++k) {
            const double r = 6 + 2.5 * fade + noise(k, 0, 81) * 1.5;
            QRadialGradient g(puffs[k], r);
            g.setColorAt(0, withAlpha(smoke, static_cast<int>(230 - 110 * fade)));
            g.setColorAt(1, withAlpha(smoke, 0));
            p.setBrush(g);
            p.drawEllipse(puffs[k], r, r);
          }
          if (frame < 12) {
            QRadialGradient ember(16, 17, 6);
            ember.setColorAt(0, QColor(255, 120, 30, frame == 10 ? 200 : 100));
            ember.setColorAt(1, QColor(255, 80, 0, 0));
            p.setBrush(ember);
            p.drawEllipse(QPointF(16, 17), 6, 6);
          }
        }
      },
      false);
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

// Side view, facing right.
void drawPlayerSide(QPainter& p, const Pose& pose) {
  const double s = pose.stride;
  p.save();
  p.translate(0, -pose.bob);
  const QPointF hip(pose.push ? 14.5 : 16, 20.5);
  auto legEnd = [&](double angleDeg) {
    const double a = angleDeg * kPi / 180;
    return QPointF(hip.x() + 6.8 * std::sin(a), hip.y() + 6.8 * std::cos(a));
  };
  const double lean = pose.push ? 14 : 0;
  const double front = 30 * s - lean * 0.4, rear = -30 * s - lean * 1.6;
  auto drawLeg = [&](double angle, int darken) {
    const QPointF foot = legEnd(angle);
    limb(p, hip, foot, 3.4, shade(kTrousers, darken));
    QPainterPath boot;
    boot.addRoundedRect(QRectF(foot.x() - 2, foot.y() - 1, 5.2, 2.8), 1.2, 1.2);
    outlined(p, boot, shade(kBoots, darken), 1.0);
  };
  drawLeg(rear, -30);
  // The upper body leans forward from the hip when pushing.
  p.save();
  p.translate(hip);
  p.rotate(lean);
  p.translate(-hip);
  const QPointF shoulder(hip.x(), 15.5);
  auto armEnd = [&](double angleDeg, double length) {
    const double a = angleDeg * kPi / 180;
    return QPointF(shoulder.x() + length * std::sin(a), shoulder.y() + length * std::cos(a));
  };
  // Pushing, both arms reach straight ahead against the upper body's lean.
  const double armRear = pose.push ? 98 + lean : 30 * s, armFront = pose.push ? 90 + lean : -30 * s;
  limb(p, shoulder, armEnd(armRear, 7), 2.8, shade(kShirt, -40));
  QPainterPath torso;
  torso.addRoundedRect(QRectF(hip.x() - 4.5, 13.5, 9, 8.5), 3, 3);
  QLinearGradient g(hip.x() - 4, 13, hip.x() + 5, 23);
  g.setColorAt(0, shade(kShirt, 40));
  g.setColorAt(1, shade(kShirt, -30));
  p.restore();
  drawLeg(front, 0);
  p.save();
  p.translate(hip);
  p.rotate(lean);
  p.translate(-hip);
  outlined(p, torso, g, 1.1);
  QPainterPath pack;
  pack.addRoundedRect(QRectF(hip.x() - 7, 14.5, 3.5, 7), 1.2, 1.2);
  outlined(p, pack, kPack, 0.9);
  // Head in profile: face to the right, helmet brim forward.
  const QPointF head(hip.x() + 0.8, 9.5);
  outlined(p, ellipsePath(head.x(), head.y(), 5.8, 6), kSkin, 1.1);
  outlined(p, ellipsePath(head.x() + 5.8, head.y() + 1.8, 1.3, 1.3), kSkin,
           0.8);  // nose
  QPainterPath dome;
  dome.moveTo(head.x() - 6.4, head.y() - 0.3);
  dome.arcTo(QRectF(head.x() - 6.4, head.y() - 7.2, 12.8, 13.4), 180, -180);
  dome.lineTo(head.x() + 8.5, head.y() - 0.3);
  dome.lineTo(head.x() + 8.5, head.y() + 0.6);
  dome.lineTo(head.x() - 6.4, head.y() + 0.6);
  dome.closeSubpath();
  QLinearGradient hg(head.x() - 6, head.y() - 7, head.x() + 4, head.y());
  hg.setColorAt(0, shade(kHelmet, 50));
  hg.setColorAt(1, shade(kHelmet, -40));
  outlined(p, dome, hg, 1.1);
  outlined(p, ellipsePath(head.x() + 5.2, head.y() - 3, 1.5, 1.5), QColor(255, 255, 220), 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(head.x() + 2.4, head.y() + 1.4, 1.5, 2));
  p.setBrush(kHair);
  p.drawRect(QRectF(head.x() - 5, head.y() + 1, 2.2, 3));
  limb(p, shoulder, armEnd(armFront, pose.push ? 7.5 : 7), 2.8, kShirt);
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

QString twoDigits(int n) { return n < 10 ? "0" + QString::number(n) : QString::number(n); }

}  // namespace

QColor caveColour() { return kCave; }

std::vector<Picture> allPictures() {
  std::vector<Picture> all;
  struct Animation {
    const char* group;
    const char* prefix;
    std::function<QImage(int)> frame;
  };
  const Animation animations[] = {
      {"il_b_r", "b_r/br", [](int i) { return player(walkPose(View::Right, i)); }},
      {"il_b_l", "b_l/bl", [](int i) { return mirrored(player(walkPose(View::Right, i))); }},
      {"il_b_pl", "b_pl/bpl",
       [](int i) { return mirrored(player(walkPose(View::Right, i, true))); }},
      {"il_b_pr", "b_pr/bpr", [](int i) { return player(walkPose(View::Right, i, true)); }},
      {"il_b_f", "b_f/bf_", [](int i) { return player(walkPose(View::Front, i)); }},
      {"il_b_b", "b_b/bb_", [](int i) { return player(walkPose(View::Back, i)); }},
      {"il_dia", "diam/diam", diamond},
      {"il_mot", "moty/mo", butterfly},
      {"il_law", "lawa/la", lava},
      {"il_dev", "diab/d_", devil},
      {"il_bum", "boom/bo", explosion},
  };
  for (const Animation& a : animations)
    for (int i = 0; i < kFrames; ++i)
      all.push_back({a.group, QString(a.prefix) + twoDigits(i + 1) + ".bmp", a.frame(i)});

  Pose blink;
  blink.eyes = 1;
  Pose glance;
  glance.eyes = 2;
  const std::pair<const char*, QImage> stills[] = {
      {"walo.bmp", borderWall()},
      {"wall.bmp", wall()},
      {"dooropen.bmp", openDoor()},
      {"doorclos.bmp", closedDoor()},
      {"gras.bmp", grass()},
      {"mot2.bmp", hitButterfly()},
      {"pac2.bmp", primedBomb()},
      {"pack.bmp", paint([](QPainter& p) { drawBomb(p, false); }, true)},
      {"pust.bmp", empty()},
      {"ston.bmp", paint(drawStone, true)},
      {"trac.bmp", trace()},
      {"czar.bmp", magicWall()},
      {"pebbpapa.bmp", playerAtExit()},
      {"b_s/bo_00.bmp", player(Pose{})},
      {"b_s/bo_01.bmp", player(blink)},
      {"b_s/bo_02.bmp", player(glance)},
  };
  for (const auto& [path, image] : stills) all.push_back({"il_inn", path, image});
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

}  // namespace art
