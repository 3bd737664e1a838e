// The progress store at its place in the user's folders.
#include "testphase/play_progress.h"

#include <QStandardPaths>

namespace playProgress {

QString folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/progress");
}

ProgressStore load(QString& error) {
  ProgressStore store(folder().toStdString());
  FileError why;
  if (!store.load(why)) error = QString::fromStdString(why.polish);
  return store;
}

QString recordWin(const QString& mazePath, std::uint32_t ticks, const Replay& game) {
  QString error;
  ProgressStore store = load(error);
  if (!error.isEmpty()) return error;
  std::string bytes;
  FileError why;
  bool improved = false;
  if (!readWholeFile(mazePath.toStdString(), bytes, why, kMaxMazeFileBytes) ||
      !store.recordWin(bytes, ticks, game, improved, why))
    return QString::fromStdString(why.polish);
  return QString();
}

}  // namespace playProgress
