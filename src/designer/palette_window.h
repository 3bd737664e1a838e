// The designer's floating tile palette: twelve tile buttons that choose what
// a click paints, and the diamond quota field.
#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <array>

#include "designer/model/design_model.h"

struct AppContext;
class DesignerWindow;
class QuotaField;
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

class TilePalette : public QWidget {
  Q_OBJECT
 public:
  TilePalette(AppContext& app, DesignerWindow& designer, QWidget* parent = nullptr);

  void clearPaletteChoice();
  void setQuotaText(const QString& text);
  TileButton* button(PaletteButton b) const { return buttons_[b]; }
  QuotaField* quotaField() const { return quotaField_; }

  void onActivated();
  void quotaEntered();
  void quotaExited();
  // A tile button was pressed: its tile becomes the one a click paints.
  void chooseTile(PaletteButton b);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void applyOuterSize();
  void readQuota();  // steps 1 and 2 of reading the field
  std::array<QImage, 3> strip(PaletteButton b) const;

  AppContext& app_;
  DesignerWindow& designer_;
  QFrame* panel = nullptr;
  std::array<TileButton*, kPaletteButtonCount> buttons_{};
  QLabel* quotaLabel = nullptr;
  QuotaField* quotaField_ = nullptr;
  QLabel* fillHintLabel = nullptr;
  bool readingQuota_ = false;  // a message box of the field must not start another one
};
