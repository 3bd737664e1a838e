// The designer's floating tile palette TForm_proj_paleta: twelve tile buttons that choose what
// a click paints, and the diamond quota field.
#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <array>

#include "designer/model/design_model.h"

struct AppContext;
class TForm1proj;
class TAlignEdit;
class QFrame;
class QLabel;

// A picture button showing one of three images: the tile; the tile with a red check mark while
// it is disabled (its tile is the chosen one); with a black check mark while it is held down.
class TileButton : public QAbstractButton {
  Q_OBJECT
 public:
  TileButton(const std::array<QImage, 3>& strip, QWidget* parent);
  // 0 normal, 1 chosen, 2 pressed: the image the button shows now.
  int shownImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<QImage, 3> strip_;
};

class TForm_proj_paleta : public QWidget {
  Q_OBJECT
 public:
  TForm_proj_paleta(AppContext& app, TForm1proj& designer, QWidget* parent = nullptr);

  void ustaw_all_fals();
  void setQuotaText(const QString& text);
  TileButton* button(PaletteButton b) const { return buttons_[b]; }
  TAlignEdit* quotaField() const { return diam2coll; }

  void FormActivate();
  void diam2collEnter();
  void diam2collExit();
  void BB_diamClick() { choose(BB_diam); }
  void BB_pebbClick() { choose(BB_pebb); }
  void BB_doorClick() { choose(BB_door); }
  void BB_grasClick() { choose(BB_gras); }
  void BB_emptClick() { choose(BB_empt); }
  void BB_wallClick() { choose(BB_wall); }
  void BB_stonClick() { choose(BB_ston); }
  void BB_motyClick() { choose(BB_moty); }
  void BB_packClick() { choose(BB_pack); }
  void BB_diabClick() { choose(BB_diab); }
  void BB_lawaClick() { choose(BB_lawa); }
  void BB_czarClick() { choose(BB_czar); }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void choose(PaletteButton b);
  void applyOuterSize();
  void readQuota();  // steps 1 and 2 of reading the field
  std::array<QImage, 3> strip(PaletteButton b) const;

  AppContext& app_;
  TForm1proj& designer_;
  QFrame* Panel1 = nullptr;
  std::array<TileButton*, kPaletteButtonCount> buttons_{};
  QLabel* Label1 = nullptr;
  TAlignEdit* diam2coll = nullptr;
  QLabel* Label2 = nullptr;
  bool readingQuota_ = false;  // a message box of the field must not start another one
};
