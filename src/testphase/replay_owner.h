// Which maze a replay file belongs to. A replay holds no copy of its maze, only what it was saved
// with: "Zapisz przebieg" writes the maze's file name as its first line ("# name.maz") and
// suggests name.in beside name.maz, as the sample solutions are named too.
#pragma once
#include <QString>
#include <string_view>

struct ReplayOwner {
  QString maze;      // the maze's file name, without its folder; empty when nothing names one
  bool byFirstLine;  // named by the replay's first line, not only by the replay's own name
};

// The maze the replay at `replayPath` with the text `replayText` belongs to: the one its first
// line names; otherwise NAME.maz for a replay NAME.in when such a maze lies beside the replay or
// in `mazeFolder`, the folder of the maze loaded.
ReplayOwner replayOwner(std::string_view replayText, const QString& replayPath,
                        const QString& mazeFolder);
