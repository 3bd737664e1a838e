// The progress store at its place in the user's folders, and the wins it could not take yet.
#include "testphase/play_progress.h"

#include <QStandardPaths>
#include <vector>

namespace {

struct WaitingWin {
  std::string mazeBytes;
  std::uint32_t ticks;
  Replay game;
};

// Wins of this run the store could not take. The windows live on one thread, so does this.
std::vector<WaitingWin>& waiting() {
  static std::vector<WaitingWin> wins;
  return wins;
}

// Hands the waiting wins to `store`: written when it is sound, kept in its memory when it is
// refused. Those it could not write wait on; the first failure's message lands in `error`.
void offerWaiting(ProgressStore& store, QString& error) {
  std::vector<WaitingWin> still;
  for (WaitingWin& win : waiting()) {
    bool improved = false;
    FileError why;
    if (!store.recordWin(win.mazeBytes, win.ticks, win.game, improved, why)) {
      // A refused store's message says already that the win waits; a failed write's does not.
      if (error.isEmpty())
        error = QString::fromStdString(why.polish) +
                (store.refused() ? QString()
                                 : QStringLiteral("\nWygrana czeka w pamięci i zostanie "
                                                  "zapisana przy następnej okazji (najdłużej do "
                                                  "zamknięcia programu)."));
      still.push_back(std::move(win));
    }
  }
  waiting() = std::move(still);
}

}  // namespace

namespace playProgress {

QString folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/progress");
}

ProgressStore load(QString& error) {
  ProgressStore store(folder().toStdString());
  FileError why;
  if (!store.load(why)) error = QString::fromStdString(why.polish);
  QString notWritten;
  offerWaiting(store, notWritten);
  if (error.isEmpty()) error = notWritten;
  return store;
}

QString recordWin(const QString& mazePath, std::uint32_t ticks, const Replay& game) {
  std::string bytes;
  FileError why;
  if (!readWholeFile(mazePath.toStdString(), bytes, why, kMaxMazeFileBytes))
    return QString::fromStdString(why.polish);
  waiting().push_back({std::move(bytes), ticks, game});
  QString error;
  load(error);
  return error;
}

int waitingWins() { return static_cast<int>(waiting().size()); }

}  // namespace playProgress
