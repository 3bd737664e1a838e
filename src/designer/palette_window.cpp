// The tile palette: choosing the tile to paint, placing the window at the screen's bottom right,
// and reading the diamond quota from its field.
#include "designer/palette_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <QScreen>
#include <QWindow>

#include "app/app_context.h"
#include "app/widget_style.h"
#include "designer/align_edit.h"
#include "designer/designer_window.h"

namespace {



struct ButtonInfo {
  PaletteButton button;
  const char* name;
  int left;
  const char* hint;
  void (TForm_proj_paleta::*click)();
};

const ButtonInfo kButtons[] = {
    {BB_diam, "BB_diam", 8, "Diament - do zbierania", &TForm_proj_paleta::BB_diamClick},
    {BB_pebb, "BB_pebb", 50, "Plimek - zbiera diamenty, chce do wyjścia",
     &TForm_proj_paleta::BB_pebbClick},
    {BB_door, "BB_door", 94, "Wyjscie", &TForm_proj_paleta::BB_doorClick},
    {BB_gras, "BB_gras", 136, "Trawka", &TForm_proj_paleta::BB_grasClick},
    {BB_empt, "BB_empt", 178, "Puste", &TForm_proj_paleta::BB_emptClick},
    {BB_wall, "BB_wall", 222, "Mur - bomba go niszczy", &TForm_proj_paleta::BB_wallClick},
    {BB_ston, "BB_ston", 264, "Kamień - 1 można przepchać", &TForm_proj_paleta::BB_stonClick},
    {BB_moty, "BB_moty", 304, "Motyl - zabija ale też daje diamenty",
     &TForm_proj_paleta::BB_motyClick},
    {BB_pack, "BB_pack", 344, "Bomba - wybucha i niszczy", &TForm_proj_paleta::BB_packClick},
    {BB_diab, "BB_diab", 384, "Diabełek - nie dotykać, zabić kamieniem",
     &TForm_proj_paleta::BB_diabClick},
    {BB_lawa, "BB_lawa", 424, "Lawa -  rozrasta się i zmienia", &TForm_proj_paleta::BB_lawaClick},
    {BB_czar, "BB_czar", 464, "Murek - zamienia kam w diam", &TForm_proj_paleta::BB_czarClick},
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

TForm_proj_paleta::TForm_proj_paleta(AppContext& app, TForm1proj& designer, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), app_(app), designer_(designer) {
  setObjectName(QStringLiteral("Form_proj_paleta"));
  setWindowTitle(QStringLiteral("Paleta obrazków do użycia w projekcie"));
  setFont(sansFont(11));
  setFixedSize(515, 106);
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

  Panel1 = makeDarkPanel(this);
  Panel1->setGeometry(rect());

  for (const ButtonInfo& info : kButtons) {
    auto* b = new TileButton(strip(info.button), Panel1);
    b->setObjectName(QString::fromLatin1(info.name));
    b->setGeometry(info.left, 8, 32, 34);
    b->setToolTip(QString::fromUtf8(info.hint));
    connect(b, &TileButton::clicked, this, info.click);
    buttons_[info.button] = b;
  }

  Label1 = new QLabel(QStringLiteral("Diamentów do zebrania : "), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The label must end before the field at 128.
  fitText(Label1, Label1->text(), 118);
  Label1->adjustSize();
  Label1->move(8, 56);

  diam2coll = new TAlignEdit(Panel1);
  diam2coll->setObjectName(QStringLiteral("diam2coll"));
  diam2coll->setGeometry(128, 48, 41, 21);
  diam2coll->setText(QStringLiteral("0"));
  diam2coll->setColor(Qt::yellow);
  diam2coll->setColorOnEnter(QApplication::palette().color(QPalette::Base));
  QPalette text = diam2coll->palette();
  text.setColor(QPalette::Text, Qt::blue);
  diam2coll->setPalette(text);
  diam2coll->setFont(sansFont(11, true));
  diam2coll->setAlignment(TAlignEdit::taCenter);
  diam2coll->setTabOnEnter(false);
  diam2coll->setFocusPolicy(Qt::ClickFocus);  // the Tab key skips it
  diam2coll->setTextMargins(0, 0, 0, 0);
  connect(diam2coll, &TAlignEdit::entered, this, &TForm_proj_paleta::diam2collEnter);
  connect(diam2coll, &TAlignEdit::exited, this, &TForm_proj_paleta::diam2collExit);

  Label2 = new QLabel(QStringLiteral("Shift + ruch myszy = szybkie wypełnianie"), Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->adjustSize();
  Label2->move(176, 56);
}

std::array<QImage, 3> TForm_proj_paleta::strip(PaletteButton b) const {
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

void TForm_proj_paleta::ustaw_all_fals() {
  designer_.model().paletteFlags.fill(false);
  for (TileButton* b : buttons_) b->setEnabled(true);
}

void TForm_proj_paleta::choose(PaletteButton b) {
  if (!buttons_[b]->isEnabled()) return;
  ustaw_all_fals();
  designer_.model().paletteFlags[b] = true;
  buttons_[b]->setEnabled(false);
}

void TForm_proj_paleta::setQuotaText(const QString& text) { diam2coll->setText(text); }

// 515 x 106 is the whole window, frame and caption included; the frame is known once shown.
void TForm_proj_paleta::applyOuterSize() {
  QMargins frame;
  if (QWindow* window = windowHandle()) frame = window->frameMargins();
  setFixedSize(515 - frame.left() - frame.right(), 106 - frame.top() - frame.bottom());
  Panel1->setGeometry(rect());
}

void TForm_proj_paleta::FormActivate() {
  raise();
  const DesignModel& m = designer_.model();
  const QSize outer = frameGeometry().size();
  move(m.screenWidth - outer.width() - 20, m.screenHeight - outer.height() - 20);
}

void TForm_proj_paleta::readQuota() {
  DesignModel& m = designer_.model();
  std::int32_t value = 0;
  int position = 0;
  if (parseQuota(diam2coll->text().toStdString(), value, position)) {
    m.diamondQuota = value;
    return;
  }
  if (app_.dialogs)
    app_.dialogs->error(this, QStringLiteral("Error at position: ") + QString::number(position));
  diam2coll->setText(QStringLiteral("0"));
  m.diamondQuota = 0;
}

void TForm_proj_paleta::diam2collEnter() {
  if (readingQuota_) return;
  readingQuota_ = true;
  readQuota();
  DesignModel& m = designer_.model();
  if (m.diamondQuota == 0) {
    m.diamondQuota = m.countDiamonds();
    diam2coll->setText(QString::number(m.diamondQuota));
  }
  readingQuota_ = false;
}

void TForm_proj_paleta::diam2collExit() {
  if (readingQuota_) return;
  readingQuota_ = true;
  readQuota();
  readingQuota_ = false;
}

void TForm_proj_paleta::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm_proj_paleta::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  applyOuterSize();
  FormActivate();
}
