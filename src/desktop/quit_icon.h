// The picture of the flat quit buttons of the start and test windows, drawn in code.
#pragma once
#include <QIcon>

class QToolButton;

// An open door with an arrow leaving through it, `side` pixels square.
QIcon quitIcon(int side);

// Makes `button` a flat 49 x 49 picture button at (x, y) showing the quit picture.
void makeQuitButton(QToolButton* button, int x, int y);
