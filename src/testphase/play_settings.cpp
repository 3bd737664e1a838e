// The settings live under the keys "zoom", "won/<absolute maze path>" and, for a maze won only
// after a hint, "wonWithHint/<absolute maze path>" (a program that knows no hints still sees it
// won).
#include "testphase/play_settings.h"

#include <QFileInfo>

#include "desktop/user_settings.h"

namespace {

QString wonKey(const QString& mazePath) {
  return QStringLiteral("won/") + QFileInfo(mazePath).absoluteFilePath();
}

QString hintKey(const QString& mazePath) {
  return QStringLiteral("wonWithHint/") + QFileInfo(mazePath).absoluteFilePath();
}

}  // namespace

namespace playSettings {

int zoom() {
  const int zoom = userSettings::value(QStringLiteral("zoom"), 0).toInt();
  return zoom >= 1 && zoom <= 3 ? zoom : 0;
}

QString setZoom(int zoom) { return userSettings::setValue(QStringLiteral("zoom"), zoom); }

bool won(const QString& mazePath) { return userSettings::value(wonKey(mazePath), false).toBool(); }

bool wonOnlyWithHint(const QString& mazePath) {
  return won(mazePath) && userSettings::value(hintKey(mazePath), false).toBool();
}

QString setWon(const QString& mazePath, bool withHint) {
  // A win with a hint does not take away a win without one.
  QString warning;
  if (!withHint)
    warning = userSettings::remove(hintKey(mazePath));
  else if (!won(mazePath))
    warning = userSettings::setValue(hintKey(mazePath), true);
  const QString second = userSettings::setValue(wonKey(mazePath), true);
  return warning.isEmpty() ? second : warning;
}

}  // namespace playSettings
