// Qt's own dialogs as the program shows them: file dialogs with sizes and dates in Polish in
// columns wide enough for them, and message boxes wide enough for their whole title.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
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
