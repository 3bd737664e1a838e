// The maze designer window: the toolbar with the size fields, "Nowy", "Otwórz",
// "Otwórz ostatni :" and "Zapisz dzieło", and the design picture in a scroll box. It maps its
// controls onto the design model and draws the cells the model asks to be redrawn.
#pragma once
#include <QDialog>
#include <QImage>

#include "assets/image_canvas.h"
#include "designer/model/design_model.h"

struct AppContext;
class TilePalette;
class SizeField;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class DesignImage;

class DesignerWindow : public QDialog, private DesignView {
  Q_OBJECT
 public:
  explicit DesignerWindow(AppContext& app, QWidget* parent = nullptr);
  // The palette is created after the designer; the program hands it over once it exists.
  void setTilePalette(TilePalette* palette) { palette_ = palette; }

  DesignModel& model() { return model_; }
  const QImage& designPicture() const { return picture_; }
  AppContext& app() { return app_; }

  // Event handlers, public so that they can be driven directly.
  void onActivated();
  void shrinkToToolbar();
  void quit();
  void createMaze();
  void openMaze();
  void reopenLastMaze();
  void saveMaze();
  void widthChanged();
  void heightChanged();
  void widthExited();
  void heightExited();
  void pointerPressed(Qt::MouseButton button, bool shift, int x, int y);
  void pictureClicked();
  void pointerMoved(bool shift, int x, int y);

  void drawTile(PictureList list, int left, int top, int image);

  // The window's close control and the closing steps end here.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setInitialState();
  void startDesigning();  // the new-maze step, after "Nowy" or a load
  void loadDesign(const QString& fileName);
  void showIdleToolbar();
  bool leaveAllowed();
  void setOuterSize(int width, int height);

  // DesignView
  void newPicture(std::uint8_t maxX, std::uint8_t maxY) override;
  void Reload(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
              std::uint8_t lastY) override;

  AppContext& app_;
  TilePalette* palette_ = nullptr;
  DesignModel model_;
  QImage picture_;
  ImageCanvas canvas_;
  bool hidingToolbar_ = false;
  QString recordError_;  // shown once, not at every activation
  QSize outerSize_{640, 95};

  QFrame* toolbar = nullptr;
  QToolButton* quitButton = nullptr;
  QLabel* heightLabel = nullptr;
  SizeField* heightField = nullptr;
  QLabel* widthLabel = nullptr;
  SizeField* widthField = nullptr;
  QPushButton* newButton = nullptr;
  QPushButton* openButton = nullptr;
  QPushButton* reopenButton = nullptr;
  QLabel* lastMazeLabel = nullptr;
  QPushButton* saveButton = nullptr;
  QScrollArea* scrollBox = nullptr;
  DesignImage* designImage = nullptr;
};
