// The settings live under the keys "zoom" and "won/<absolute maze path>".
#include "testphase/play_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QSettings store() { return QSettings(QStringLiteral("Pebbrix"), QStringLiteral("pebbrix")); }

QString wonKey(const QString& mazePath) {
  return QStringLiteral("won/") + QFileInfo(mazePath).absoluteFilePath();
}

}  // namespace

namespace playSettings {

int zoom() {
  const int zoom = store().value(QStringLiteral("zoom"), 0).toInt();
  return zoom >= 1 && zoom <= 3 ? zoom : 0;
}

void setZoom(int zoom) { store().setValue(QStringLiteral("zoom"), zoom); }

bool won(const QString& mazePath) { return store().value(wonKey(mazePath), false).toBool(); }

void setWon(const QString& mazePath) { store().setValue(wonKey(mazePath), true); }

}  // namespace playSettings
