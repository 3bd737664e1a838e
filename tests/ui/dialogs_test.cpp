// Qt's own dialogs as the program shows them: file dialogs with sizes and dates in Polish in
// columns wide enough for them, and message boxes wide enough for their whole title.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include "desktop/dialogs.h"
#include "desktop/qt_translations.h"

namespace {

// The program's locale for one test, the process's own again after it.
class PolishLocale : public ::testing::Test {
 protected:
  void SetUp() override { polish_ = installQtPolish(); }
  void TearDown() override {
    polish_.reset();
    QLocale::setDefault(before_);
  }

 private:
  QLocale before_;
  std::unique_ptr<QTranslator> polish_;
};

TEST_F(PolishLocale, FileDialogShowsSizesAndDatesInPolishInColumnsWideEnough) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("kopalnia.maz")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(1500, '1'));
  file.close();
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 1, 15), QTime(12, 30)),
                               QFileDevice::FileModificationTime));
  file.close();

  QFileDialog dialog(nullptr, QString(), dir.path(), QStringLiteral("Maze (*.maz)"));
  prepareFileDialog(dialog);
  auto* model = dialog.findChild<QFileSystemModel*>();
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* look = dynamic_cast<FileDialogLook*>(dialog.itemDelegate());
  ASSERT_TRUE(model && view && look);
  QModelIndex entry;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000 && (!(entry = model->index(file.fileName())).isValid() ||
                                      model->size(entry) != 1500)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ASSERT_TRUE(entry.isValid());

  const struct {
    int column;
    QString expected;  // empty: whatever Qt's file model names it
  } columns[] = {{FileDialogLook::kSizeColumn, QStringLiteral("1,46 KiB")},
                 {FileDialogLook::kTypeColumn, QString()},
                 {FileDialogLook::kDateColumn, QStringLiteral("15.01.2026 12:30")}};
  const QFontMetrics metrics(view->font());
  for (const auto& c : columns) {
    SCOPED_TRACE(c.column);
    const QString shown = look->shownText(entry.siblingAtColumn(c.column));
    if (!c.expected.isEmpty()) {
      EXPECT_EQ(shown, c.expected);
    }
    // Whole, with the view's margins on both sides.
    EXPECT_GT(view->header()->sectionSize(c.column), metrics.horizontalAdvance(shown) + 12)
        << shown.toStdString();
  }
}

// Sizes under a kibibyte in bytes, with the Polish plural: 1 bajt, 2-4 bajty, 5-21 bajtów, but
// bajty again after 22-24, 32-34 ..., never after 12-14.
TEST_F(PolishLocale, FileDialogWritesBytesWithThePolishPlural) {
  const struct {
    int size;
    const char* shown;
  } sizes[] = {{0, "0 bajtów"},      {1, "1 bajt"},       {2, "2 bajty"},      {4, "4 bajty"},
               {5, "5 bajtów"},      {11, "11 bajtów"},   {12, "12 bajtów"},   {14, "14 bajtów"},
               {21, "21 bajtów"},    {22, "22 bajty"},    {24, "24 bajty"},    {25, "25 bajtów"},
               {101, "101 bajtów"},  {102, "102 bajty"},  {112, "112 bajtów"}, {113, "113 bajtów"},
               {122, "122 bajty"},   {212, "212 bajtów"}, {937, "937 bajtów"}, {1013, "1013 bajtów"},
               {1022, "1022 bajty"}, {1023, "1023 bajty"}};
  QTemporaryDir dir;
  for (const auto& s : sizes) {
    QFile file(dir.filePath(QString::number(s.size) + QStringLiteral(".maz")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(s.size, '1'));
  }
  QFileDialog dialog(nullptr, QString(), dir.path(), QStringLiteral("Maze (*.maz)"));
  prepareFileDialog(dialog);
  auto* model = dialog.findChild<QFileSystemModel*>();
  auto* look = dynamic_cast<FileDialogLook*>(dialog.itemDelegate());
  ASSERT_TRUE(model && look);
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.size);
    const QString name = dir.filePath(QString::number(s.size) + QStringLiteral(".maz"));
    QModelIndex entry;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 &&
           (!(entry = model->index(name)).isValid() || model->size(entry) != s.size))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(entry.isValid());
    EXPECT_EQ(look->shownText(entry.siblingAtColumn(FileDialogLook::kSizeColumn)).toStdString(),
              s.shown);
  }
}

// A folder's name typed into the file dialogs and Enter opens that folder, as in any file
// dialog; the maze's suffix is added to file names only. Then a file's name without its suffix
// and Enter chooses that file in the folder.
struct TypedFolder {
  const char* name;
  bool save;
  const char* typedFile;  // typed in the folder once it is open, without the suffix
};
void PrintTo(const TypedFolder& t, std::ostream* os) { *os << t.name; }

// Enter, delivered once the driver's turn is over: a message box it opens would otherwise wait
// inside the driver, which cannot come round again to close it.
void pressEnterLater(QWidget* widget) {
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  QCoreApplication::postEvent(widget,
                              new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

class FileDialogTypedFolder : public PolishLocale, public ::testing::WithParamInterface<TypedFolder> {};

TEST_P(FileDialogTypedFolder, IsEnteredNotTakenForAFile) {
  QTemporaryDir dir;
  const QString sets = dir.filePath(QStringLiteral("Maze"));
  const QString set = sets + QStringLiteral("/1-pierwsze-kroki");
  ASSERT_TRUE(QDir().mkpath(set));
  QFile maze(set + QStringLiteral("/01-first-steps.maz"));
  ASSERT_TRUE(maze.open(QIODevice::WriteOnly));
  maze.close();

  QStringList warnings, foldersShown;
  int step = 0;
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {  // what the fault showed
      warnings << box->text();
      box->reject();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name || step >= 3) {
      dialog->reject();
      return;
    }
    if (step == 0) {
      QTest::keyClicks(name, QStringLiteral("1-pierwsze-kroki"));
      pressEnterLater(name);
    } else if (step == 1) {
      foldersShown << QDir(dialog->directory()).absolutePath();
      QTest::keyClicks(name, QString::fromLatin1(GetParam().typedFile));
      pressEnterLater(name);
    } else {
      dialog->reject();
    }
    ++step;
  });
  driver.start();
  Dialogs& dialogs = systemDialogs();
  const QString chosen =
      GetParam().save ? dialogs.getSaveFileName(nullptr, sets, QStringLiteral("Maze (*.maz)"),
                                                QStringLiteral("maz"))
                      : dialogs.getOpenFileName(nullptr, sets, QStringLiteral("Maze (*.maz)"),
                                                QStringLiteral("maz"));
  driver.stop();
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
  EXPECT_EQ(foldersShown.join('|').toStdString(), QDir(set).absolutePath().toStdString());
  EXPECT_EQ(chosen.toStdString(), QDir(set)
                                      .absoluteFilePath(QString::fromLatin1(GetParam().typedFile) +
                                                        QStringLiteral(".maz"))
                                      .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogTypedFolder,
                         ::testing::Values(TypedFolder{"open", false, "01-first-steps"},
                                           TypedFolder{"save", true, "nowy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBox, IsWideEnoughForItsWholeTitle) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int needed = QFontMetrics(bold).horizontalAdvance(programTitle()) + kTitleBarExtras;
  QMessageBox plain(QMessageBox::Information, programTitle(), QStringLiteral("Koniec"),
                    QMessageBox::Ok);
  ASSERT_LT(plain.sizeHint().width(), needed);  // the fault: a short message, a cut title
  QMessageBox fitted(QMessageBox::Information, programTitle(), QStringLiteral("Koniec"),
                     QMessageBox::Ok);
  fitTitle(fitted);
  EXPECT_GE(fitted.sizeHint().width(), needed);
}

}  // namespace
