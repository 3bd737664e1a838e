// The maze designer window TForm1proj: the toolbar with the size fields, "Nowy", "Otwórz",
// "Otwórz ostatni :" and "Zapisz dzieło", and the design picture in a scroll box. It maps its
// controls onto the design model and draws the cells the model asks to be redrawn.
#pragma once
#include <QDialog>
#include <QImage>

#include "assets/image_canvas.h"
#include "designer/model/design_model.h"

struct AppContext;
class TForm_proj_paleta;
class TSpinEdit;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class DesignImage;

class TForm1proj : public QDialog, private DesignView {
  Q_OBJECT
 public:
  explicit TForm1proj(AppContext& app, QWidget* parent = nullptr);
  // The palette is created after the designer; the program hands it over once it exists.
  void setPalette(TForm_proj_paleta* palette) { palette_ = palette; }

  DesignModel& model() { return model_; }
  const QImage& designPicture() const { return picture_; }
  AppContext& app() { return app_; }

  // Event handlers, public so that they can be driven directly.
  void FormActivate();
  void FormClose();
  void SpButt_quitClick();
  void Creat_labClick();
  void open1Click();
  void Load_lastClick();
  void Save1Click();
  void SpinSzeChange();
  void SpinWysChange();
  void SpinSzeExit();
  void SpinWysExit();
  void FormMouseDown(Qt::MouseButton button, bool shift, int x, int y);
  void ImageClick();
  void ImageMouseMove(bool shift, int x, int y);

  void Draw_tile(PictureList list, int left, int top, int image);

  // The window's close control and the closing steps end here.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void newMaze();  // the new-maze step, after "Nowy" or a load
  void loadDesign(const QString& fileName);
  void showIdleToolbar();
  bool leaveAllowed();
  void setOuterSize(int width, int height);

  // DesignView
  void newPicture(std::uint8_t maxX, std::uint8_t maxY) override;
  void Reload(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
              std::uint8_t lastY) override;

  AppContext& app_;
  TForm_proj_paleta* palette_ = nullptr;
  DesignModel model_;
  QImage picture_;
  ImageCanvas canvas_;
  bool hidingToolbar_ = false;
  QSize outerSize_{640, 95};

  QFrame* Panel1 = nullptr;
  QToolButton* SpButt_quit = nullptr;
  QLabel* Lb_wys = nullptr;
  TSpinEdit* SpinWys = nullptr;
  QLabel* Lb_sze = nullptr;
  TSpinEdit* SpinSze = nullptr;
  QPushButton* Creat_lab = nullptr;
  QPushButton* Load_lab = nullptr;
  QPushButton* Load_last = nullptr;
  QLabel* Label_last_opened = nullptr;
  QPushButton* Save_lab = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  DesignImage* Image = nullptr;
};
