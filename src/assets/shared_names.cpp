// The folder and file names every window uses, built once from the program's
// own folder.
#include "assets/shared_names.h"

SharedNames buildSharedNames(const QString& programFolder) {
  SharedNames names;
  names.programFolder = programFolder;
  // The names are appended to the folder as they are, so the folder must end in
  // a separator; nothing else about it (spaces, non-ASCII letters) is touched.
  if (!names.programFolder.endsWith(QLatin1Char('/'))) names.programFolder += QLatin1Char('/');
  names.pictureRoot = names.programFolder + QStringLiteral("pct");
  names.mazeFolder = names.programFolder + QStringLiteral("Maze/");
  names.lastSavePath = names.programFolder + QStringLiteral("lastsave.txt");
  return names;
}
