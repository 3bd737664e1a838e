// main() for the window tests: one QApplication for the whole run, offscreen by default, with
// the user's settings kept in a temporary folder instead of the real configuration folder, and
// other user files in Qt's test folders rather than the user's own.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt's test folders live under the home folder; each test process (ctest runs several at
  // once) gets a home of its own, removed when it ends.
  QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pebbrix-ui-test-XXXXXX"));
  if (home.isValid()) {
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    // The sound system's client keeps its runtime files there too, not in the temp folder.
    const QString runtime = home.path() + QStringLiteral("/runtime");
    if (QDir().mkpath(runtime)) {
      QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    }
  }
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
