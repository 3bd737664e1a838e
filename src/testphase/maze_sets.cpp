// The sets on disk. The next maze is the first one after the current name: the current file need
// not be in the list any more (it may have been deleted), the next name after it still counts.
#include "testphase/maze_sets.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kSetTitles = QStringLiteral("titles.txt");

// The lines of a set's text file without comments and blank lines.
QStringList meaningfulLines(const QString& path) {
  QFile file(path);
  QStringList lines;
  if (!file.open(QIODevice::ReadOnly)) return lines;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) lines << line;
  }
  return lines;
}

// "NAME REST" lines: REST by NAME.
QHash<QString, QString> byName(const QStringList& lines) {
  QHash<QString, QString> found;
  for (const QString& line : lines) {
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (space > 0) found.insert(line.left(space), line.mid(space + 1).trimmed());
  }
  return found;
}

// The first maze of the first set after `set` among its neighbours; empty when there is none.
QString firstMazeOfTheNextSet(const QDir& set) {
  QDir parent = set;
  if (!isMazeSet(set) || !parent.cdUp()) return QString();
  const QStringList folders = parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable,
                                               QDir::Name | QDir::IgnoreCase);
  for (const QString& name : folders) {
    if (QString::compare(name, set.dirName(), Qt::CaseInsensitive) <= 0) continue;
    const QDir next(parent.absoluteFilePath(name));
    if (!isMazeSet(next)) continue;
    const QStringList mazes = mazesIn(next);
    if (!mazes.isEmpty()) return next.absoluteFilePath(mazes.first());
  }
  return QString();
}

}  // namespace

bool isMazeSet(const QDir& folder) { return QFileInfo(folder.filePath(kSetTitles)).isFile(); }

QStringList mazesIn(const QDir& folder) {
  return folder.entryList({QStringLiteral("*.maz")}, QDir::Files | QDir::Readable,
                          QDir::Name | QDir::IgnoreCase);
}

SetTexts readSetTexts(const QDir& folder) {
  SetTexts texts;
  QStringList titleLines = meaningfulLines(folder.filePath(kSetTitles));
  if (!titleLines.isEmpty()) texts.title = titleLines.takeFirst();
  texts.titles = byName(titleLines);
  texts.pars = byName(meaningfulLines(folder.filePath(QStringLiteral("pars.txt"))));
  texts.ideas = byName(meaningfulLines(folder.filePath(QStringLiteral("ideas.txt"))));
  return texts;
}

QString nextMazeAfter(const QString& mazePath) {
  const QFileInfo current(mazePath);
  const QDir folder = current.absoluteDir();
  for (const QString& name : mazesIn(folder))
    if (QString::compare(name, current.fileName(), Qt::CaseInsensitive) > 0)
      return folder.absoluteFilePath(name);
  return firstMazeOfTheNextSet(folder);
}
