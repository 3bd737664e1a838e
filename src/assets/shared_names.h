// Folder and file names built from the program's own folder at start-up.
#pragma once
#include <QString>

struct SharedNames {
  QString sizeText = QStringLiteral("32");
  QString programFolder;  // ends with '/'
  QString pictureRoot;    // programFolder + "pct"; the pictures are in pictureRoot + sizeText
  QString mazeFolder;     // programFolder + "Maze/"
  QString lastSavePath;   // programFolder + "lastsave.txt"
  QString lastFileName;   // the last maze; empty at start

  QString pictureFolder() const { return pictureRoot + sizeText; }
};

// Builds the names for a program living in `programFolder` (with or without a trailing '/').
SharedNames buildSharedNames(const QString& programFolder);
