// The folder and file names every window uses, built once from the program's
// own folder.
#include "assets/shared_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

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

namespace {

QString withSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

}  // namespace

UserFolders standardUserFolders() {
  UserFolders user;
  // Not AppConfigLocation: that one depends on the organisation and application names, and the
  // record should stay where it is whatever those become.
  user.config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  user.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (user.documents.isEmpty()) user.documents = QDir::homePath();
  return user;
}

SharedNames buildSharedNames(const QString& programFolder, bool programFolderWritable,
                             const UserFolders& user) {
  SharedNames names = buildSharedNames(programFolder);
  if (programFolderWritable) return names;
  names.lastSavePath = withSlash(user.config) + QStringLiteral("pebbrix/lastsave.txt");
  names.userSaveFolder = withSlash(user.documents) + QStringLiteral("Pebbrix/");
  return names;
}

bool folderIsWritable(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir() || !info.isWritable()) return false;
  QTemporaryFile probe(withSlash(folder) + QStringLiteral(".pebbrix-write-test-XXXXXX"));
  return probe.open();  // removed again when probe goes
}

SharedNames buildSharedNamesForThisRun(const QString& programFolder) {
  return buildSharedNames(programFolder, folderIsWritable(programFolder), standardUserFolders());
}

bool makeRecordFolder(const SharedNames& names) {
  if (!names.installed()) return true;
  return QDir().mkpath(QFileInfo(names.lastSavePath).absolutePath());
}

QString makeSaveFolder(const SharedNames& names) {
  if (names.installed()) QDir().mkpath(names.userSaveFolder);
  return names.saveFolder();
}
