// The designer's own record of the last game of a design: played with "Graj" or watched from the
// solver's answer, it can be saved as a replay and watched again without leaving the designer.
// The recording keeps the maze as it was played, so that it still fits after later edits.
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QStyle>
#include <QToolButton>

#include "designer/designer_window.h"
#include "desktop/app_context.h"
#include "desktop/test_games.h"
#include "game/replay.h"

void DesignerWindow::makeDesignGameButtons() {
  auto make = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
    auto* button = new QToolButton(statusBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();  // until a game of the design was played
    return button;
  };
  saveGameButton = make("saveGameButton", QStyle::SP_DialogSaveButton,
                        QStringLiteral("Zapisz przebieg ostatniej gry w ten projekt"));
  watchGameButton = make("watchGameButton", QStyle::SP_MediaPlay,
                         QStringLiteral("Powtórka ostatniej gry w ten projekt"));
  connect(saveGameButton, &QToolButton::clicked, this, &DesignerWindow::saveDesignGame);
  connect(watchGameButton, &QToolButton::clicked, this, &DesignerWindow::watchDesignGame);
}

void DesignerWindow::takeDesignGame(const std::string& mazeText) {
  if (!testGames_) return;
  if (std::optional<Replay> game = testGames_->lastDesignGame()) {
    designGame_ = std::move(game);
    designGameMaze_ = mazeText;
  }
  showDesignGameButtons();
}

void DesignerWindow::forgetDesignGame() {
  designGame_.reset();
  designGameMaze_.clear();
  showDesignGameButtons();
}

void DesignerWindow::showDesignGameButtons() {
  const bool have = editing_ && designGame_.has_value();
  saveGameButton->setVisible(have);
  watchGameButton->setVisible(have);
  layoutParts();
}

void DesignerWindow::saveDesignGame() {
  if (!app_.dialogs || !designGame_) return;
  // <design>.in beside the design's file; a design never saved suggests the home folder.
  const QFileInfo design(designFileName());
  const bool ownFolder = !designFileName().isEmpty() && QFileInfo(design.absolutePath()).isWritable();
  const QString folder = ownFolder ? design.absolutePath() : QDir::homePath();
  const QString base = ownFolder ? design.completeBaseName() : QStringLiteral("przebieg");
  const QString chosen = app_.dialogs->getSaveFileName(
      this, folder + QLatin1Char('/') + base + QStringLiteral(".in"),
      QStringLiteral("Przebieg (*.in)"), QStringLiteral("in"));
  if (chosen.isEmpty()) return;
  std::string error;
  const std::string comment = designFileName().isEmpty()
                                  ? std::string("nowy projekt")
                                  : design.fileName().toStdString();
  if (!writeReplayFile(chosen.toStdString(), *designGame_, comment, error))
    app_.dialogs->error(this, QString::fromStdString(error));
}

void DesignerWindow::watchDesignGame() {
  if (!testGames_ || !designGame_) return;
  finishStep();
  const std::string mazeText = designGameMaze_;
  const std::string replayText = formatReplay(*designGame_);
  inTestPhase([this, mazeText, replayText](std::function<void()> finished) {
    testGames_->watchDesign(mazeText, designName(), replayText,
                            [this, mazeText, finished = std::move(finished)] {
                              takeDesignGame(mazeText);
                              finished();
                            });
  });
}
