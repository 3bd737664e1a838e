// The test-phase window: opens a maze (or the last one), draws it, starts the game in the board
// window, sets the speed, saves the board as a bitmap, and quits back to the start window.
#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/test_games.h"
#include "game/seams.h"
#include "testphase/game_sounds.h"

struct AppContext;
class KeyboardKeeper;
class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class BoardWindow;
class GameHint;
struct Replay;

// The diamond count of a game, shown in the caption and font colour of diamondCount.
class ButtonCountDisplay : public CountDisplay {
 public:
  void setButton(QPushButton* button) { button_ = button; }
  void setCountText(const std::string& text) override;
  void setCountColour(Rgb colour) override;

 private:
  QPushButton* button_ = nullptr;
};

class TestWindow : public QDialog, public TestGames {
  Q_OBJECT
 public:
  explicit TestWindow(AppContext& app, QWidget* parent = nullptr);
  ~TestWindow() override;
  // The board window is created after this one; the program hands it over once it exists.
  void setBoardWindow(BoardWindow* board);
  // The game's sounds, which the board window plays after each frame.
  GameSounds& sounds() { return sounds_; }

  void onActivated();
  void openMaze();
  // Makes `path` the last maze and plays it, as "Otwórz" does once a file is chosen.
  void openMazeFile(const QString& path);
  void reopenLastMaze();
  // "Dalej": plays the maze that follows the one just won.
  void playNextMaze();
  // The zoom chooser's choice, 1 to 3, or 0 for "Auto" (the largest at which the board fits):
  // remembered, and the board shown at it at once.
  void chooseZoom(int zoom);
  void playMaze();
  // Plays a maze given as the text of a maze file, read as a file is, at once: the designer's
  // "Graj". The window shows for the game and hides again when the game has ended, if it was
  // hidden; the last-file record and lastFileName stay as they are. `name` names the maze in
  // error messages.
  void playMazeText(const std::string& text, const QString& name);
  void playDesign(const std::string& text, const QString& name,
                  std::function<void()> finished) override;
  void saveBitmap();
  void raiseSlowdown();
  void lowerSlowdown();
  void quit();

  // Replays (test_window_replays.cpp). "Zapisz przebieg" saves the last game, "Powtórka" watches
  // it again, "Otwórz przebieg" watches a replay file on the maze loaded last.
  void saveReplay();
  void watchLastGame();
  void openReplay();
  // Watches `replayText` played on the maze `mazeText` (named `mazeName` in messages) in the
  // board window; returns once it has started. A maze or replay that cannot be read, or a replay
  // that does not fit the maze, is refused with a message before anything is played: false.
  bool watchReplay(const std::string& mazeText, const QString& mazeName,
                   const std::string& replayText);
  bool watchDesign(const std::string& mazeText, const QString& mazeName,
                   const std::string& replayText, std::function<void()> finished) override;
  std::optional<Replay> lastDesignGame() const override { return designGame_; }

  // The play controls (test_window_play_controls.cpp): F5 starts the game being played or watched
  // again from the maze's start, as a new game; a replay runs at 1, 2 or 4 times its pace.
  void restartGame();
  void chooseReplaySpeed(int times);

  void fitBoardWindow();
  void setUpBoard();

  // The pause between frames, 1 (fastest) to 40, as the game keeps it; shown in the speed label.
  void setSlowdown(int slowdown);
  int slowdown() const;
  std::uint16_t screenWidth = 0, screenHeight = 0;

  QWidget* panel;
  QToolButton* quitButton;
  QPushButton* reopenButton;
  QLabel* lastMazeLabel;
  QPushButton* diamondCount;
  QLabel* speedLabel;
  QWidget* speedArrows;
  QToolButton* raiseSlowdownArrow;
  QToolButton* lowerSlowdownArrow;
  QPushButton* solveButton;
  QPushButton* openButton;
  QPushButton* saveBitmapButton;
  QPushButton* importButton;
  QPushButton* nextMazeButton;
  QComboBox* zoomChooser;
  QLabel* wonMark;
  QCheckBox* soundSwitch;
  QPushButton* saveReplayButton;
  QPushButton* watchReplayButton;
  QPushButton* openReplayButton;
  // The third row: "Pauza", "Powtórka tick / ticks", and while a replay is watched its step and
  // pace buttons.
  QLabel* pauseLabel;
  QLabel* replayStatus;
  QPushButton* stepButton;
  QPushButton* replaySpeedButtons[3];  // ×1, ×2, ×4
  QPushButton* mazesButton = nullptr;  // "Labirynty"; made after the replay buttons
  QPushButton* helpButton;
  QPushButton* hintButton;
  // "Podpowiedź" (test_window_hint.cpp); there once the board window is.
  GameHint* hint() const { return hint_; }

 signals:
  // "Labirynty" was pressed outside a game: the chooser of mazes is wanted.
  void mazesRequested();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setInitialState();
  void makeTopRow();
  void makeSecondRow();
  void connectControls();
  static QString speedText(int slowdown);
  static QString soundKey();
  bool readMaze();
  void showSpeed();
  void showLastMaze(const QString& path);
  void showMazeName();
  void showPathRow(const QString& path, bool withWonMark);
  void offerNextMaze(const QString& played);
  void switchSound(bool on);
  void warn(const QString& text);
  void rememberLastFile(const QString& chosen);
  void guarded(void (TestWindow::*handler)());
  void makeReplayButtons();
  // The buttons that start something else (the replays', "Labirynty"): off while a game runs.
  void updateReplayButtons(bool gameAhead = false);
  void makePlayControls();
  void connectPlayControls(BoardWindow* board);
  void updatePlayControls();
  void makeHintButton();
  void connectHint();
  void updateHintButton();
  // Runs the started game (played or watched) in the board window, with the controls of a game;
  // finishGame gives the window its controls back once the board says the game is over.
  void runStartedGame();
  void finishGame();
  // Shows this window (modal, if it was hidden) for a game started by `startGame` from another
  // window, and puts it back once that game is over; then `finished` runs.
  bool playFromOutside(const std::function<bool()>& startGame, std::function<void()> finished);
  bool watch(const Replay& replay, const QString& replayName);
  // Whether the replay file may be watched on the maze prepared: yes when it names that maze or
  // none, else as the player answers.
  bool replayMayPlayOnPreparedMaze(std::string_view replayText, const QString& replayPath);

  AppContext& app_;
  BoardWindow* board_ = nullptr;
  std::unique_ptr<KeyboardKeeper> keeper_;  // goes before the board, a child of this window
  GameHint* hint_ = nullptr;                 // a child of the board window
  QString nextMaze_;
  QString playedFile_;  // the maze file of the game being played; empty for the designer's
  ButtonCountDisplay count_;
  GameSounds sounds_;
  bool shownOnce_ = false;
  QString recordError_;  // shown once, not at every activation
  bool lastFileWarned_ = false;  // the record could not be written, and the player was told
  // The maze prepared last and the maze of the last game, for the replay's default name.
  QString preparedMaze_, lastGameMaze_;
  std::function<void()> afterGame_;  // what the one who started the game wants done after it
  QString designName_;  // the design of the designer being played, as it is named
  std::optional<Replay> designGame_;  // the recording of the last game started from outside
};
