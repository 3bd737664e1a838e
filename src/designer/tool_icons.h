// The pictures of the designer's picture buttons, drawn in code: the quit cross and the undo and
// redo arrows.
#pragma once
#include <QIcon>

// The quit picture: a red cross on a light disc, `side` pixels square.
QIcon crossIcon(int side);

// The undo and redo pictures, `side` pixels square: a bent arrow pointing back (left) or on
// (right).
QIcon turnIcon(int side, bool back);
