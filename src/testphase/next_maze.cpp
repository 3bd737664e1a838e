// Finding the next maze: the folder's .maz files sorted by name, and the first one after the
// current name. The current file need not be in the list any more (it may have been deleted):
// the next name after it still counts. After a set's last maze comes the first maze of the next
// set beside it (sets are folders with a titles.txt, as under Maze/).
#include "testphase/next_maze.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSetTitles = QStringLiteral("titles.txt");

// The folder's mazes in name order (letter case aside).
QStringList mazesIn(const QDir& folder) {
  return folder.entryList({QStringLiteral("*.maz")}, QDir::Files | QDir::Readable,
                          QDir::Name | QDir::IgnoreCase);
}

bool isSet(const QDir& folder) { return QFileInfo(folder.filePath(kSetTitles)).isFile(); }

// The first maze of the first set after `set` among its neighbours; empty when there is none.
QString firstMazeOfTheNextSet(const QDir& set) {
  QDir parent = set;
  if (!isSet(set) || !parent.cdUp()) return QString();
  const QStringList folders = parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable,
                                               QDir::Name | QDir::IgnoreCase);
  for (const QString& name : folders) {
    if (QString::compare(name, set.dirName(), Qt::CaseInsensitive) <= 0) continue;
    const QDir next(parent.absoluteFilePath(name));
    if (!isSet(next)) continue;
    const QStringList mazes = mazesIn(next);
    if (!mazes.isEmpty()) return next.absoluteFilePath(mazes.first());
  }
  return QString();
}

}  // namespace

QString nextMazeAfter(const QString& mazePath) {
  const QFileInfo current(mazePath);
  const QDir folder = current.absoluteDir();
  for (const QString& name : mazesIn(folder))
    if (QString::compare(name, current.fileName(), Qt::CaseInsensitive) > 0)
      return folder.absoluteFilePath(name);
  return firstMazeOfTheNextSet(folder);
}
