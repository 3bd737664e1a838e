// Folder and file names built from the program's own folder at start-up.
#pragma once
#include <QString>

struct SharedNames {
  QString sizeText = QStringLiteral("32");
  QString programFolder;  // ends with '/'
  // Where the pictures, sounds and sample mazes are; ends with '/'. The program folder itself in
  // a portable copy, the installed data folder in an installed one (see findDataFolder).
  QString dataFolder;
  QString pictureRoot;    // dataFolder + "pct"; the pictures are in pictureRoot + sizeText
  QString mazeFolder;     // dataFolder + "Maze/"
  QString lastSavePath;   // programFolder + "lastsave.txt", or the user's own in an installed copy
  QString lastFileName;   // the last maze; empty at start
  // Empty in a portable copy. In an installed copy, whose folder the user cannot write, the
  // designer saves into this folder of the user's documents instead of mazeFolder.
  QString userSaveFolder;

  QString pictureFolder() const { return pictureRoot + sizeText; }
  QString soundFolder() const { return dataFolder + QStringLiteral("snd/"); }
  // Where the designer's save dialog starts.
  QString saveFolder() const { return userSaveFolder.isEmpty() ? mazeFolder : userSaveFolder; }
  bool installed() const { return !userSaveFolder.isEmpty(); }
};

// Builds the names for a program living in `programFolder` (with or without a trailing '/'),
// with everything beside the program: a portable copy.
SharedNames buildSharedNames(const QString& programFolder);

// The same names with the pictures, sounds and sample mazes read from `dataFolder` instead.
SharedNames withDataFolder(SharedNames names, const QString& dataFolder);

// Where a program living in `programFolder` finds its pictures, sounds and sample mazes: beside
// itself when pct32 is there (a build folder, a copy of one); otherwise in the data folder that
// is `installedData` away from the program folder, as an install lays them out (the programs in
// lib/pebbrix, the rest in share/games/pebbrix), when pct32 is there; failing both, beside
// itself, so that what is missing is looked for and named there. Ends with '/'.
QString findDataFolder(const QString& programFolder, const QString& installedData);
// The data folder's path relative to the program folder as this build installs them
// ("../../share/games/pebbrix"); empty when the build installs nothing.
QString installedDataPath();
// With the install's own layout: findDataFolder(programFolder, installedDataPath()).
QString findDataFolder(const QString& programFolder);
// The pct32 folder of the running program, whose folder is named by the system
// (/proc/self/exe), found as above; "pct32" when the system does not name it.
QString pictureFolderOfThisProgram();

// The user's own folders that an installed copy writes into instead of its own.
struct UserFolders {
  QString config;     // the record goes to config + "/pebbrix/lastsave.txt"
  QString documents;  // the designer saves into documents + "/Pebbrix/"
};
UserFolders standardUserFolders();

// As above when the program folder is writable; otherwise the record and the designer's saves
// go to the user's folders, while pictures and mazes are still read from the program folder.
SharedNames buildSharedNames(const QString& programFolder, bool programFolderWritable,
                             const UserFolders& user);

// Whether files can really be made in `folder`: permissions alone say yes to root everywhere,
// and no to nothing on a read-only mount, so a file is made and removed again.
bool folderIsWritable(const QString& folder);

// What the program uses at start-up: decides once whether its folder is writable, and where its
// data is.
SharedNames buildSharedNamesForThisRun(const QString& programFolder);

// An installed copy's user folders may not exist yet; these make them on first use and return
// whether the folder is there. A portable copy's folder is left as it is.
bool makeRecordFolder(const SharedNames& names);
QString makeSaveFolder(const SharedNames& names);  // returns saveFolder()
