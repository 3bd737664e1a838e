// The tile palette: choosing the tile to paint, placing the window beside the designer, and
// reading the diamond quota from its field.
#include "designer/palette_window.h"

#include <QCloseEvent>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <QScreen>
#include <QWindow>

#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "designer/quota_field.h"

namespace {

struct ButtonInfo {
  PaletteButton button;
  const char* name;
  int left;
  const char* hint;
};

const ButtonInfo kButtons[] = {
    {PaletteDiamond, "BB_diam", 8, "Diament - do zbierania"},
    {PalettePlayer, "BB_pebb", 50, "Plimek - zbiera diamenty, chce do wyjścia"},
    {PaletteExit, "BB_door", 94, "Wyjscie"},
    {PaletteGrass, "BB_gras", 136, "Trawka"},
    {PaletteEmpty, "BB_empt", 178, "Puste"},
    {PaletteWall, "BB_wall", 222, "Mur - bomba go niszczy"},
    {PaletteStone, "BB_ston", 264, "Kamień - 1 można przepchać"},
    {PaletteButterfly, "BB_moty", 304, "Motyl - zabija ale też daje diamenty"},
    {PaletteBomb, "BB_pack", 344, "Bomba - wybucha i niszczy"},
    {PaletteDevil, "BB_diab", 384, "Diabełek - nie dotykać, zabić kamieniem"},
    {PaletteLava, "BB_lawa", 424, "Lawa -  rozrasta się i zmienia"},
    {PaletteMagicWall, "BB_czar", 464, "Murek - zamienia kam w diam"},
};

// A check mark in the lower right part of a 32 x 32 picture, with a light rim so that it
// shows on dark and light tiles alike.
void drawCheck(QImage& image, const QColor& colour) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(13, 20);
  tick.lineTo(19, 27);
  tick.lineTo(30, 11);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  p.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
}

}  // namespace

TileButton::TileButton(const std::array<QImage, 3>& strip, QWidget* parent)
    : QAbstractButton(parent), strip_(strip) {}

int TileButton::shownImage() const {
  if (!isEnabled()) return 1;
  if (isDown()) return 2;
  return 0;
}

void TileButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const QImage& image = strip_[static_cast<std::size_t>(shownImage())];
  p.drawImage((width() - image.width()) / 2, (height() - image.height()) / 2, image);
}

TilePalette::TilePalette(AppContext& app, PaletteHost& host, QWidget* parent)
    // A tool window of its owner, the designer: above the designer, and under the dialogs, the
    // help and every other window, which it must never hide.
    : QWidget(parent, Qt::Tool), app_(app), host_(host) {
  setObjectName(QStringLiteral("Form_proj_paleta"));
  setWindowTitle(QStringLiteral("Paleta obrazków do użycia w projekcie"));
  setFont(sansFont(11));
  setFixedSize(kOuterWidth, kOuterHeight);
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

  panel = makeDarkPanel(this);
  panel->setGeometry(rect());

  for (const ButtonInfo& info : kButtons) {
    auto* b = new TileButton(strip(info.button), panel);
    b->setObjectName(QString::fromLatin1(info.name));
    b->setGeometry(info.left, 8, 32, 34);
    b->setToolTip(QString::fromUtf8(info.hint));
    connect(b, &TileButton::clicked, this, [this, tile = info.button] { chooseTile(tile); });
    buttons_[info.button] = b;
  }

  quotaLabel = new QLabel(QStringLiteral("Diamentów do zebrania : "), panel);
  quotaLabel->setObjectName(QStringLiteral("Label1"));
  // The label must end before the field at 128.
  fitText(quotaLabel, quotaLabel->text(), 118);
  quotaLabel->adjustSize();
  quotaLabel->move(8, 56);

  quotaField_ = new QuotaField(panel);
  quotaField_->setObjectName(QStringLiteral("diam2coll"));
  quotaField_->setGeometry(128, 48, 41, 21);
  quotaField_->setText(QStringLiteral("0"));
  quotaField_->setColour(Qt::yellow);
  quotaField_->setFocusColour(QApplication::palette().color(QPalette::Base));
  QPalette text = quotaField_->palette();
  text.setColor(QPalette::Text, Qt::blue);
  quotaField_->setPalette(text);
  quotaField_->setFont(sansFont(11, true));
  quotaField_->setTextPlacement(QuotaField::PlaceCentre);
  quotaField_->setEnterActsAsTab(false);
  quotaField_->setFocusPolicy(Qt::ClickFocus);  // the Tab key skips it
  quotaField_->setTextMargins(0, 0, 0, 0);
  connect(quotaField_, &QuotaField::entered, this, &TilePalette::quotaEntered);
  connect(quotaField_, &QuotaField::exited, this, &TilePalette::quotaExited);

  fillHintLabel = new QLabel(QStringLiteral("Shift + ruch myszy = szybkie wypełnianie"), panel);
  fillHintLabel->setObjectName(QStringLiteral("Label2"));
  fillHintLabel->adjustSize();
  fillHintLabel->move(176, 56);
}

std::array<QImage, 3> TilePalette::strip(PaletteButton b) const {
  QImage tile(32, 32, QImage::Format_RGB32);
  tile.fill(QColor(128, 128, 128));
  PictureList list;
  int image = 0;
  if (designPicture(paletteCode(b), list, image)) {
    if (const QImage* picture = app_.pictures.picture(list, image)) {
      QPainter p(&tile);
      p.drawImage(0, 0, *picture);
    }
  }
  std::array<QImage, 3> images{tile, tile.copy(), tile.copy()};
  drawCheck(images[1], QColor(230, 0, 0));
  drawCheck(images[2], Qt::black);
  return images;
}

void TilePalette::clearPaletteChoice() {
  host_.model().paletteFlags.fill(false);
  for (TileButton* b : buttons_) b->setEnabled(true);
}

void TilePalette::chooseTile(PaletteButton b) {
  if (!buttons_[b]->isEnabled()) return;
  clearPaletteChoice();
  host_.model().paletteFlags[b] = true;
  buttons_[b]->setEnabled(false);
}

void TilePalette::setQuotaText(const QString& text) { quotaField_->setText(text); }

QMargins TilePalette::frame() const {
  if (QWindow* window = windowHandle()) return window->frameMargins();
  return {};
}

// The outer size is the whole window, frame and caption included; the frame is known once shown.
void TilePalette::applyOuterSize() {
  const QMargins frame = this->frame();
  appliedFrame_ = frame;
  setFixedSize(kOuterWidth - frame.left() - frame.right(),
               kOuterHeight - frame.top() - frame.bottom());
  panel->setGeometry(rect());
}

void TilePalette::onActivated() {
  // Beside the designer, where it hides none of the picture if there is room for that.
  const QRect designer = host_.hostFrame();
  const QSize outer = frameGeometry().size();
  const ScreenRect at =
      palettePlace(host_.model().availableArea,
                   {designer.x(), designer.y(), designer.width(), designer.height()},
                   outer.width(), outer.height());
  move(at.x, at.y);
}

void TilePalette::readQuota() {
  DesignModel& m = host_.model();
  std::int32_t value = 0;
  int position = 0;
  if (parseQuota(quotaField_->text().toStdString(), value, position)) {
    m.diamondQuota = value;
    return;
  }
  // The field holds a good value again before the message takes the focus away from it, so the
  // field's leaving reads that value and says nothing more.
  quotaField_->setText(QStringLiteral("0"));
  m.diamondQuota = 0;
  if (app_.dialogs)
    app_.dialogs->error(this, QStringLiteral("Error at position: ") + QString::number(position));
}

void TilePalette::quotaEntered() {
  readQuota();
  DesignModel& m = host_.model();
  if (m.diamondQuota == 0) {
    m.diamondQuota = m.countDiamonds();
    quotaField_->setText(QString::number(m.diamondQuota));
  }
  host_.finishStep();  // a quota change is one step of the design
}

void TilePalette::quotaExited() {
  readQuota();
  host_.finishStep();
}

void TilePalette::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->spontaneous()) emit closedByUser();
}

void TilePalette::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) onActivated();
}

void TilePalette::keyPressEvent(QKeyEvent* event) {
  // Undo, redo and save work while the palette is the active window too.
  if (host_.editShortcut(event)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TilePalette::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  applyOuterSize();
  onActivated();
}

// The window manager frames a new window a moment after it is shown, and moves it doing so:
// only then is the outer size right, and the place beside the designer with it.
void TilePalette::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible() && frame() != appliedFrame_) {
    applyOuterSize();
    onActivated();
  }
}
