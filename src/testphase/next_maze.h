// The maze that follows another in its folder, for the "Dalej" button after a win.
#pragma once
#include <QString>

// The full name of the next .maz file after `mazePath` in its folder, in name order (letter case
// aside); empty after the last one, or when the folder cannot be read.
QString nextMazeAfter(const QString& mazePath);
