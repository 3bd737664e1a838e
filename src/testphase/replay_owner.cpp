// Finding the maze a replay file names.
#include "testphase/replay_owner.h"

#include <QDir>
#include <QFileInfo>

#include "maze/maze_file.h"

namespace {

// "# NAME.maz" on the first line, as formatReplay writes its comment; the UTF-8 byte order mark
// that a replay file may start with is skipped.
QString firstLineMaze(std::string_view text) {
  text = skipUtf8Bom(text);
  const std::string_view line = text.substr(0, text.find('\n'));
  if (line.substr(0, 2) != "# ") return QString();
  const QString name = QString::fromUtf8(line.substr(2).data(),
                                         static_cast<qsizetype>(line.size() - 2)).trimmed();
  if (!name.endsWith(QStringLiteral(".maz"), Qt::CaseInsensitive) ||
      name.contains(QLatin1Char('/')) || name.size() <= 4)
    return QString();
  return name;
}

}  // namespace

ReplayOwner replayOwner(std::string_view replayText, const QString& replayPath,
                        const QString& mazeFolder) {
  if (const QString named = firstLineMaze(replayText); !named.isEmpty()) return {named, true};
  const QFileInfo replay(replayPath);
  const QString maze = replay.completeBaseName() + QStringLiteral(".maz");
  for (const QString& folder : {replay.absolutePath(), mazeFolder})
    if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(maze)).isFile()) return {maze, false};
  return {QString(), false};
}
