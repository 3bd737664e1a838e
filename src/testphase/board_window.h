// The board window: the board picture in a scroll box, the keys and clicks of the player, and
// the Qt side of the game loop (events, repaint, sleep, messages).
#pragma once
#include <QImage>
#include <QMargins>
#include <QWidget>
#include <memory>

#include "assets/image_canvas.h"
#include "game/seams.h"
#include "testphase/board_placement.h"

struct AppContext;
class QScrollArea;
class TestWindow;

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

 signals:
  void pressed(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QImage& picture_;
  int zoom_ = 1;
};

class BoardWindow : public QWidget {
  Q_OBJECT
 public:
  BoardWindow(AppContext& app, TestWindow& testWindow, QWidget* parent = nullptr);
  ~BoardWindow() override;

  // Shows the window and runs a whole game in it; returns when the game has ended.
  void showAndPlay();
  // Runs the game loop; a second call while a game runs returns at once.
  void runGame();
  // Places the window below the test window and sizes it to the board, within the screen.
  void centreOnScreen();
  // Blank board picture of the maze's size, cleared layers, primed frame counter.
  void prepareBoard();

  // The board picture, made anew (blank white) at each maze load.
  QImage& boardPicture() { return board_; }
  void newBoardPicture(int width, int height);
  // The zoom of the display (1 to 3): the window is sized and placed anew for it.
  void setZoom(int zoom);
  int zoom() const { return boardImage->zoom(); }
  // The largest zoom at which the whole board fits below the test window, at least 1.
  int fittingZoom() const;
  bool gameRunning() const { return running_; }

  // Called by the platform after every frame: scroll the player into view, repaint what the
  // frame drew.
  void present();

  QScrollArea* scrollBox;
  BoardImage* boardImage;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void setInitialState();
  void onBoardPressed(int x, int y);
  void keepPlayerInView();
  QMargins decoration() const;
  BoardPlacementInput placementInput() const;
  void applyPlacement();

  AppContext& app_;
  TestWindow& testWindow_;
  QImage board_;
  ImageCanvas canvas_;
  std::unique_ptr<Platform> platform_;
  QMargins placedWith_;  // the title bar and borders the last placement counted on
  bool running_ = false;
};
