// The player's progress store in the user's data folder (QStandardPaths::AppDataLocation): the
// test window records every won maze file there, the chooser reads the records and best games.
//
// A win the store cannot take (its file is damaged or of another version, or cannot be written)
// is not lost: it waits in memory for the rest of the run, counts in every load, and is written
// with the first win or load that finds the store sound again (mended or moved away by the user).
#pragma once
#include <QString>
#include <string>

#include "game/progress.h"

namespace playProgress {

// The store's folder: "progress" in the user's data folder.
QString folder();
// The store with this run's waiting wins added; a damaged one comes back refused, with `error`
// saying why.
ProgressStore load(QString& error);
// A won game of the maze file `mazePath`: kept when it beats the record. Empty, or why it could
// only be kept in memory.
QString recordWin(const QString& mazePath, std::uint32_t ticks, const Replay& game);
// How many wins wait in memory for the store to take them.
int waitingWins();

}  // namespace playProgress
