// The player's progress store in the user's data folder (QStandardPaths::AppDataLocation): the
// test window records every won maze file there, the chooser reads the records and best games.
#pragma once
#include <QString>
#include <string>

#include "game/progress.h"

namespace playProgress {

// The store's folder: "progress" in the user's data folder.
QString folder();
// The store, loaded; a damaged one comes back refused, with `error` saying why.
ProgressStore load(QString& error);
// A won game of the maze file `mazePath`: kept when it beats the record. Empty, or why not.
QString recordWin(const QString& mazePath, std::uint32_t ticks, const Replay& game);

}  // namespace playProgress
