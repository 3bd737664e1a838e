// The test-phase window: opens a maze (or the last one), draws it, starts the game in the board
// window, sets the speed, saves the board as a bitmap, and quits back to the start window.
#pragma once
#include <QDialog>
#include <cstdint>

#include "game/seams.h"

struct AppContext;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TForm_pct;

// The diamond count of a game, shown in the caption and font colour of BT_diam2coll.
class ButtonCountDisplay : public CountDisplay {
 public:
  void setButton(QPushButton* button) { button_ = button; }
  void setCountText(const std::string& text) override;
  void setCountColour(Rgb colour) override;

 private:
  QPushButton* button_ = nullptr;
};

class TForm1 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm1(AppContext& app, QWidget* parent = nullptr);
  ~TForm1() override;
  // The board window is created after this one; the program hands it over once it exists.
  void setBoardWindow(TForm_pct* board) { board_ = board; }

  void FormActivate();
  void open1Click();
  void Relo_labClick();
  void Solve_btClick();
  void Save_BMPClick();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void SpButt_quitClick();

  void rozmiar_pct();
  void Empty_lab();
  bool Reload(std::uint8_t firstColumn, std::uint8_t lastColumn, std::uint8_t firstRow,
              std::uint8_t lastRow);

  int slowdown = 6;
  std::uint16_t screenWidth = 0, screenHeight = 0;

  QWidget* Panel1;
  QToolButton* SpButt_quit;
  QPushButton* Relo_lab;
  QLabel* Label_last_opned;
  QPushButton* BT_diam2coll;
  QLabel* Label1;
  QWidget* SpinButton1;
  QToolButton* SpinButton1Up;
  QToolButton* SpinButton1Down;
  QPushButton* Solve_bt;
  QPushButton* Load_lab;
  QPushButton* Save_BMP;
  QPushButton* BB_import;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  bool readMaze();
  void showSpeed();
  void guarded(void (TForm1::*handler)());

  AppContext& app_;
  TForm_pct* board_ = nullptr;
  ButtonCountDisplay count_;
  bool shownOnce_ = false;
};
