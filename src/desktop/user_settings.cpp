/*
 * Every change goes first into the map of unwritten changes, and the whole map is then replayed
 * into a freshly opened QSettings. The map is emptied only when the sync reports no error, so a
 * failed change is tried again with the next one. Reads ask the map before the file and so see
 * changes the file does not hold yet.
 */
#include "desktop/user_settings.h"

#include <QDir>
#include <QHash>
#include <QSettings>
#include <optional>
#include <utility>

namespace {

QSettings settings() { return QSettings(QStringLiteral("Pebbrix"), QStringLiteral("pebbrix")); }

// Changes not written yet, by key: a value, or none for a removal. The windows live on one
// thread, so does this.
QHash<QString, std::optional<QVariant>>& unwritten() {
  static QHash<QString, std::optional<QVariant>> changes;
  return changes;
}

// Set by the first failed write and cleared by a good one, so a run of failures gives one warning.
bool reported = false;

QString change(const QString& key, std::optional<QVariant> value) {
  unwritten().insert(key, std::move(value));
  QSettings file = settings();
  for (auto it = unwritten().cbegin(); it != unwritten().cend(); ++it) {
    if (it.value())
      file.setValue(it.key(), *it.value());
    else
      file.remove(it.key());
  }
  file.sync();
  // The status is read after sync(), because that is where the write to the file happens.
  if (file.status() == QSettings::NoError) {
    unwritten().clear();
    reported = false;
    return QString();
  }
  if (std::exchange(reported, true)) return QString();
  return QStringLiteral("Nie można zapisać ustawień w pliku „%1”. Gra toczy się dalej; zmiany "
                        "(wygrane, powiększenie, dźwięk, foldery) są pamiętane tylko do "
                        "zamknięcia programu.")
      .arg(QDir::toNativeSeparators(file.fileName()));
}

}  // namespace

namespace userSettings {

QVariant value(const QString& key, const QVariant& fallback) {
  // A key found with no value is a removal still waiting: the fallback is returned, since the file
  // may still hold the old value.
  if (const auto found = unwritten().constFind(key); found != unwritten().constEnd())
    return found.value() ? *found.value() : fallback;
  return settings().value(key, fallback);
}

QString setValue(const QString& key, const QVariant& value) { return change(key, value); }

QString remove(const QString& key) { return change(key, std::nullopt); }

QString fileName() { return settings().fileName(); }

}  // namespace userSettings
