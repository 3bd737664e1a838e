// The start window: "Projekt", "Test" and "Labirynty", and the quit button that ends the program. Its
// creation builds the shared names and loads every tile picture.
#pragma once
#include <QDialog>
#include <QWidget>

struct AppContext;
class QLabel;
class QPushButton;
class QToolButton;
class TestWindow;
class DesignerWindow;
class TilePalette;

class StartWindow : public QWidget {
  Q_OBJECT
 public:
  // `programFolder` is the folder of the program file; the names and pictures come from it.
  StartWindow(AppContext& app, const QString& programFolder, QWidget* parent = nullptr);
  // The windows created after this one, handed over once they exist.
  void setWindows(DesignerWindow* designer, TilePalette* palette, TestWindow* testWindow);
  // A picture list refused a picture: the program must end.
  bool endRequested() const { return endRequested_; }

  void openDesigner();
  void openTestWindow();
  void quit();

  QToolButton* quitButton;
  QLabel* titleLabel;
  QPushButton* designerButton;
  QPushButton* testButton;
  QPushButton* mazesButton;  // "Labirynty": the program connects it to the chooser

 signals:
  // The start window was closed: the program ends, whatever other window is still open.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void openModal(QDialog* dialog);
  void loadNamesAndPictures(const QString& programFolder);

  AppContext& app_;
  DesignerWindow* designer_ = nullptr;
  TilePalette* palette_ = nullptr;
  TestWindow* testWindow_ = nullptr;
  bool endRequested_ = false;
};
