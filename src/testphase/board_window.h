// The board window: the board picture in a scroll box, the keys and clicks of the player, and the
// timer that asks the game session for one frame after another.
#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QMargins>
#include <QWidget>
#include <deque>
#include <vector>

#include "assets/image_canvas.h"
#include "game/session.h"
#include "solver/position_search.h"
#include "testphase/board_placement.h"

struct AppContext;
class QScrollArea;
class QTimer;

// The image control: shows the board picture, each pixel as a square of zoom × zoom, and
// reports presses on it in the picture's own pixels.
class BoardImage : public QWidget {
  Q_OBJECT
 public:
  BoardImage(const QImage& picture, QWidget* parent);
  // Takes the picture's new size after the board picture was made anew.
  void pictureChanged();
  void setZoom(int zoom);
  int zoom() const { return zoom_; }
  // Repaints the part of the display that shows `pictureRect`.
  void repaintPicture(const QRect& pictureRect);
  // The way a hint shows, drawn as arrows over the picture (never into it); empty: none.
  void setHintPath(std::vector<HintStep> path);
  const std::vector<HintStep>& hintPath() const { return hintPath_; }

 signals:
  void pressed(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void paintHint(QPainter& painter) const;

  const QImage& picture_;
  int zoom_ = 1;
  std::vector<HintStep> hintPath_;
};

class BoardWindow : public QWidget {
  Q_OBJECT
 public:
  // The board is placed below `anchor`, the test window.
  BoardWindow(AppContext& app, QWidget* anchor, QWidget* parent = nullptr);
  ~BoardWindow() override;

  // Shows the window and starts running the game the session has started, one frame per tick of
  // a timer; returns at once. gameEnded() follows when the game is over and its messages closed.
  void showAndPlay();
  // The pause between two frames, in milliseconds (the test window's slowdown); at once, during a
  // game too.
  void setFrameDelay(int milliseconds);
  int frameDelay() const { return frameDelay_; }

  // The board picture, made anew at each maze load.
  QImage& boardPicture() { return board_; }
  // Makes the board picture anew at the size of the game's maze and draws the board on it as the
  // game shows it.
  void drawBoardAnew();
  // The zoom of the display (1 to 3): the window is sized and placed anew for it.
  void setZoom(int zoom);
  int zoom() const { return boardImage->zoom(); }
  // The zoom and the places of both windows for the maze loaded, by arrangeBoard: `chosenZoom`
  // 1 to 3, or 0 for "Auto".
  BoardArrangement arrangement(int chosenZoom) const;
  // A game shown in this window has not yet ended (its last messages included).
  bool gameRunning() const { return inGame_; }

  // Stops or resumes asking the session for frames; nothing of the game runs while paused.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // A paused replay runs on to its next tick, frame by frame at once, and stays paused.
  void stepReplay();
  // A watched replay runs this many frames (1, 2 or 4) per frame delay; a played game runs one.
  void setReplaySpeed(int times);
  int replaySpeed() const { return replaySpeed_; }
  // The session started the game anew on a board drawn anew: it runs from its first frame, not
  // paused, and what the old game still had to say is dropped.
  void restarted();

  // Shows the way of a hint over the board while the game is paused; it goes when the player
  // moves or the game resumes.
  void showHint(std::vector<HintStep> path);
  bool showingHint() const { return !boardImage->hintPath().empty(); }

  QScrollArea* scrollBox;
  BoardImage* boardImage;

 signals:
  // A frame was drawn and shown: its sounds may play.
  void framePresented();
  // The game shown here is over, its closing messages closed.
  void gameEnded();
  void pausedChanged(bool paused);
  // F5 during a game: start it again from the beginning.
  void restartRequested();
  // + (change -1, faster) or - (change +1, slower) during a game: the slowdown's keys.
  void slowdownKeyPressed(int change);
  // The player asked for a hint (the H key).
  void hintRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void nextFrame();
  // Runs up to `count` frames, fewer when the game says something or ends; then shows them and
  // goes on as the frames require.
  void runFrames(int count);
  // Keeps what a frame had to say for the player.
  void take(const GameSession::Frame& frame);
  // After frames were shown: their messages one by one, or the end of the game.
  void afterFrames();
  void showNextMessage();
  void endGame();
  void fail(const QString& reason);
  // Scrolls the player into view and repaints what the frame drew.
  void present();
  void newBoardPicture(int width, int height);
  void onBoardPressed(int x, int y);
  void keepPlayerInView();
  QMargins decoration() const;
  BoardPlacementInput placementInput() const;
  void applyPlacement();

  AppContext& app_;
  QWidget* anchor_;
  QImage board_;
  ImageCanvas canvas_;
  QTimer* frameTimer_;
  int frameDelay_ = 30;
  std::deque<QString> messages_;  // the game's messages still to show, in order
  QString failure_;
  QMargins placedWith_;  // the title bar and borders the last placement counted on
  QRect placedFrame_;    // where the last placement put the frame
  QElapsedTimer settling_;  // since the window was shown for the game
  bool inGame_ = false;
  bool paused_ = false;
  int replaySpeed_ = 1;
};
