// The board window: the board picture in a scroll box, the keys and clicks of the player, and
// the Qt side of the game loop (events, repaint, sleep, messages).
#pragma once
#include <QImage>
#include <QWidget>
#include <memory>

#include "assets/image_canvas.h"
#include "game/seams.h"

struct AppContext;
class QScrollArea;
class TestWindow;

// The image control: shows the board picture at its natural size and reports presses on it.
class BoardImage : public QWidget {
  Q_OBJECT
 public:
  BoardImage(const QImage& picture, QWidget* parent);
  // Takes the picture's new size after the board picture was made anew.
  void pictureChanged();

 signals:
  void pressed(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QImage& picture_;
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
  // Places the window on the screen, the first time only.
  void centreOnScreen();
  // Blank board picture of the maze's size, cleared layers, primed frame counter.
  void prepareBoard();

  // The board picture, made anew (blank white) at each maze load.
  QImage& boardPicture() { return board_; }
  void newBoardPicture(int width, int height);
  // Outer size, frame and title bar included as far as the platform reports them.
  void setOuterSize(int width, int height);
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
  void applyOuterSize();

  AppContext& app_;
  TestWindow& testWindow_;
  QImage board_;
  ImageCanvas canvas_;
  std::unique_ptr<Platform> platform_;
  QSize outerSize_;
  bool running_ = false;
};
