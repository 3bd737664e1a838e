// Button pictures drawn in code, painted at the size asked for so that they stay sharp at any
// size.
#pragma once
#include <QIcon>
#include <functional>

class QPainter;

// An icon `side` pixels square on a transparent ground, antialiased; `paint` draws in a square
// of `units` by `units` whatever the side is.
QIcon paintedIcon(int side, double units, const std::function<void(QPainter&)>& paint);
