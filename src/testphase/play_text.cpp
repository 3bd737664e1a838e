// The test phase playing a maze that is not (yet) a file: the designer's "Graj" hands over the
// design's text, which goes through the same reader as a file, so that what is played is exactly
// what a save would write.
#include <QPushButton>

#include "desktop/app_context.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

void TestWindow::playMazeText(const std::string& text, const QString& name) {
  playDesign(text, name, nullptr);
}

void TestWindow::playDesign(const std::string& text, const QString& name,
                            std::function<void()> finished) {
  if (!board_ || board_->gameRunning()) {
    if (finished) finished();
    return;
  }
  std::string error;
  if (!app_.game.loadMazeText(text, name.toStdString(), error)) {  // loaded and prepared
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
    if (finished) finished();
    return;
  }
  preparedMaze_ = name;
  designName_ = name;
  showMazeName();
  playFromOutside(
      [&] {
        setUpBoard();
        // The bitmap would be named after the last file, which is not what is played here.
        saveBitmapButton->hide();
        playMaze();
        return true;
      },
      std::move(finished));
}

bool TestWindow::playFromOutside(const std::function<bool()>& startGame,
                                 std::function<void()> finished) {
  // Called from another modal window (the designer): this one must be modal too, or neither it
  // nor its board would take the keys. It goes back as it was once the game is over.
  const bool wasHidden = !isVisible();
  const Qt::WindowModality modality = windowModality();
  if (wasHidden) {
    setWindowModality(Qt::ApplicationModal);
    show();
  }
  auto restore = [this, wasHidden, modality, finished = std::move(finished)] {
    if (wasHidden) {
      designName_.clear();  // opened by the user next time, it names the last file again
      hide();
      setWindowModality(modality);
    }
    if (finished) finished();
  };
  designGame_.reset();
  const bool started = startGame();
  if (started && board_->gameRunning()) {
    afterGame_ = [this, restore = std::move(restore)] {
      if (app_.game.hasLastGame()) designGame_ = app_.game.lastGame();
      restore();
    };
  } else {
    restore();
  }
  return started;
}
