// The user's settings that outlive a run (zoom, sound, won mazes, the chooser's folders), kept
// with QSettings in the user's configuration folder: organisation "Pebbrix", application
// "pebbrix". Every window reads and writes them through here.
//
// A settings file that cannot be written costs one warning, not the change: what could not be
// written is kept for the rest of the run and written with the next change that succeeds.
#pragma once
#include <QString>
#include <QVariant>

namespace userSettings {

QVariant value(const QString& key, const QVariant& fallback = QVariant());
// Sets `key` (or removes it) and writes the settings out now. Empty when that worked, or when
// a failure was reported before in this run and not mended since; otherwise a Polish warning
// naming the file, to show the user.
QString setValue(const QString& key, const QVariant& value);
QString remove(const QString& key);
// The settings file's name, as the warning names it.
QString fileName();

}  // namespace userSettings
