// Finding the next maze: the folder's .maz files sorted by name, and the first one after the
// current name. The current file need not be in the list any more (it may have been deleted):
// the next name after it still counts.
#include "testphase/next_maze.h"

#include <QDir>
#include <QFileInfo>

QString nextMazeAfter(const QString& mazePath) {
  const QFileInfo current(mazePath);
  const QDir folder = current.absoluteDir();
  const QStringList names = folder.entryList(
      {QStringLiteral("*.maz")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names)
    if (QString::compare(name, current.fileName(), Qt::CaseInsensitive) > 0)
      return folder.absoluteFilePath(name);
  return QString();
}
