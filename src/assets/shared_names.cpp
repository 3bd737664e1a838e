// The folder and file names every window uses, built once from the program's
// own folder.
#include "assets/shared_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

SharedNames buildSharedNames(const QString& programFolder) {
  SharedNames names;
  names.programFolder = programFolder;
  // The names are appended to the folder as they are, so the folder must end in
  // a separator; nothing else about it (spaces, non-ASCII letters) is touched.
  if (!names.programFolder.endsWith(QLatin1Char('/'))) names.programFolder += QLatin1Char('/');
  names.lastSavePath = names.programFolder + QStringLiteral("lastsave.txt");
  return withDataFolder(names, names.programFolder);
}

namespace {

QString withSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

bool holdsPictures(const QString& folder) {
  return QFileInfo(folder + QStringLiteral("pct32")).isDir();
}

}  // namespace

SharedNames withDataFolder(SharedNames names, const QString& dataFolder) {
  names.dataFolder = withSlash(dataFolder);
  names.pictureRoot = names.dataFolder + QStringLiteral("pct");
  names.mazeFolder = names.dataFolder + QStringLiteral("Maze/");
  return names;
}

QString findDataFolder(const QString& programFolder, const QString& installedData) {
  const QString beside = withSlash(programFolder);
  if (holdsPictures(beside) || installedData.isEmpty()) return beside;
  // The program's folder is its real one (the system's name of the running file), so going up
  // from it by name is going up on the disk.
  const QString installed = withSlash(QDir::cleanPath(beside + installedData));
  return holdsPictures(installed) ? installed : beside;
}

QString installedDataPath() {
#ifdef PEBBRIX_INSTALLED_DATA
  return QStringLiteral(PEBBRIX_INSTALLED_DATA);
#else
  return QString();
#endif
}

QString findDataFolder(const QString& programFolder) {
  return findDataFolder(programFolder, installedDataPath());
}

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

QString pictureFolderOfThisProgram() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return QStringLiteral("pct32");
  return findDataFolder(QString::fromStdString(exe.parent_path().string())) +
         QStringLiteral("pct32");
}

SharedNames buildSharedNamesForThisRun(const QString& programFolder) {
  return withDataFolder(
      buildSharedNames(programFolder, folderIsWritable(programFolder), standardUserFolders()),
      findDataFolder(programFolder));
}

bool makeRecordFolder(const SharedNames& names) {
  if (!names.installed()) return true;
  return QDir().mkpath(QFileInfo(names.lastSavePath).absolutePath());
}

QString makeSaveFolder(const SharedNames& names) {
  if (names.installed()) QDir().mkpath(names.userSaveFolder);
  return names.saveFolder();
}
