// The settings live under the keys "zoom", "won/<absolute maze path>" and, for a maze won only
// after a hint, "wonWithHint/<absolute maze path>" (a program that knows no hints still sees it
// won).
#include "testphase/play_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QSettings store() { return QSettings(QStringLiteral("Pebbrix"), QStringLiteral("pebbrix")); }

QString wonKey(const QString& mazePath) {
  return QStringLiteral("won/") + QFileInfo(mazePath).absoluteFilePath();
}

QString hintKey(const QString& mazePath) {
  return QStringLiteral("wonWithHint/") + QFileInfo(mazePath).absoluteFilePath();
}

}  // namespace

namespace playSettings {

int zoom() {
  const int zoom = store().value(QStringLiteral("zoom"), 0).toInt();
  return zoom >= 1 && zoom <= 3 ? zoom : 0;
}

void setZoom(int zoom) { store().setValue(QStringLiteral("zoom"), zoom); }

bool won(const QString& mazePath) { return store().value(wonKey(mazePath), false).toBool(); }

bool wonOnlyWithHint(const QString& mazePath) {
  return won(mazePath) && store().value(hintKey(mazePath), false).toBool();
}

void setWon(const QString& mazePath, bool withHint) {
  QSettings settings = store();
  // A win with a hint does not take away a win without one.
  if (!withHint)
    settings.remove(hintKey(mazePath));
  else if (!settings.value(wonKey(mazePath), false).toBool())
    settings.setValue(hintKey(mazePath), true);
  settings.setValue(wonKey(mazePath), true);
}

}  // namespace playSettings
