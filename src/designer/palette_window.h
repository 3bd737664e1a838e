// The designer's floating tile palette: twelve tile buttons that choose what
// a click paints, and the diamond quota field.
#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <array>

#include "designer/model/design_model.h"

struct AppContext;
class QuotaField;
class QFrame;
class QKeyEvent;
class QLabel;

// What the palette needs of the window it serves, and nothing more: the design it edits, where
// that window stands, and two things it asks of it. The designer window is its host.
class PaletteHost {
 public:
  virtual ~PaletteHost() = default;
  virtual DesignModel& model() = 0;
  // The host window's frame on the screen: the palette goes beside it.
  virtual QRect hostFrame() const = 0;
  // A quota typed into the field ends one step of the design.
  virtual void finishStep() = 0;
  // The editing keys work while the palette is active too; true when the host took the key.
  virtual bool editShortcut(QKeyEvent* event) = 0;
};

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
  TilePalette(AppContext& app, PaletteHost& host, QWidget* parent = nullptr);
  // The whole window, frame and caption included.
  static constexpr int kOuterWidth = 515;
  static constexpr int kOuterHeight = 106;

  void clearPaletteChoice();
  void setQuotaText(const QString& text);
  TileButton* button(PaletteButton b) const { return buttons_[b]; }
  QuotaField* quotaField() const { return quotaField_; }

  void onActivated();
  void quotaEntered();
  void quotaExited();
  // A tile button was pressed: its tile becomes the one a click paints.
  void chooseTile(PaletteButton b);

 signals:
  // The user closed it (its close box), as opposed to the designer hiding it.
  void closedByUser();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void applyOuterSize();
  QMargins frame() const;  // the window manager's frame round the window, once it is known
  void readQuota();  // steps 1 and 2 of reading the field
  std::array<QImage, 3> strip(PaletteButton b) const;

  AppContext& app_;
  PaletteHost& host_;
  QFrame* panel = nullptr;
  std::array<TileButton*, kPaletteButtonCount> buttons_{};
  QLabel* quotaLabel = nullptr;
  QuotaField* quotaField_ = nullptr;
  QLabel* fillHintLabel = nullptr;
  QMargins appliedFrame_;  // the frame the outer size was last made with
};
