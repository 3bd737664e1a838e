// The start window: "Projekt" and "Test", and the quit button that ends the program. Its
// creation builds the shared names and loads every tile picture.
#pragma once
#include <QWidget>

struct AppContext;
class QLabel;
class QPushButton;
class QToolButton;
class TForm1;
class TForm1proj;
class TForm_proj_paleta;

class TF1 : public QWidget {
  Q_OBJECT
 public:
  // `programFolder` is the folder of the program file; the names and pictures come from it.
  TF1(AppContext& app, const QString& programFolder, QWidget* parent = nullptr);
  // The windows created after this one, handed over once they exist.
  void setWindows(TForm1proj* designer, TForm_proj_paleta* palette, TForm1* testWindow);
  // A picture list refused a picture: the program must end.
  bool endRequested() const { return endRequested_; }

  void Btt_projClick();
  void Btt_gameClick();
  void SpButt_quittClick();

  QToolButton* SpButt_quitt;
  QLabel* Label1;
  QPushButton* Btt_proj;
  QPushButton* Btt_game;

 private:
  void FormCreate(const QString& programFolder);

  AppContext& app_;
  TForm1proj* designer_ = nullptr;
  TForm_proj_paleta* palette_ = nullptr;
  TForm1* testWindow_ = nullptr;
  bool endRequested_ = false;
};
