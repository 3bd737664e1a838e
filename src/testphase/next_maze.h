// The maze that follows another in its folder, for the "Dalej" button after a win.
#pragma once
#include <QString>

// The full name of the next .maz file after `mazePath` in its folder, in name order (letter case
// aside). After the folder's last maze, when the folder is a set (it holds a titles.txt), the
// first maze of the next set beside it, in name order; otherwise, or when the folder cannot be
// read, empty.
QString nextMazeAfter(const QString& mazePath);
