// The real dialogs of the desktop program: Qt's file dialogs and message boxes, the system beep
// and the clock.
#include "desktop/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

namespace {

// Qt's file dialog, but a folder's name typed and confirmed opens that folder. Qt adds the
// default suffix to a typed name that it takes for a file, and takes a relative name for a file
// unless a folder of that name lies in the program's working folder, not in the one shown: the
// open dialog then said "1-pierwsze-kroki.maz Brak pliku.", the save dialog chose that file.
class FolderEnteringDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString name = typed ? typed->text().trimmed() : QString();
    // A quoted list names files; "~" and the like are left to Qt.
    if (!name.isEmpty() && !name.startsWith(QLatin1Char('"'))) {
      const QFileInfo target(QDir(directory()).filePath(name));
      if (target.isDir()) {
        setDirectory(target.absoluteFilePath());
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          edit->clear();
          // The completion list offered for the folder's name is no longer wanted.
          if (QCompleter* completer = edit->completer()) completer->popup()->hide();
        }
        return;
      }
    }
    QFileDialog::accept();
  }
};

QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder,
                      const QString& filter, const QString& defaultSuffix) {
  FolderEnteringDialog dialog(parent, QString(), folder, filter);
  prepareFileDialog(dialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

// Every message of the program has a single OK button and waits until it is pressed.
void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, programTitle(), text, QMessageBox::Ok, parent);
  fitTitle(box);
  box.exec();
}

// "Tak" / "Nie"; Enter presses the default, Escape and the close control answer "Nie".
bool askYesNo(QWidget* parent, const QString& text, bool yesIsDefault) {
  QMessageBox box(QMessageBox::Question, programTitle(), text, QMessageBox::NoButton, parent);
  fitTitle(box);
  QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
  box.setDefaultButton(yesIsDefault ? yes : no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

class SystemDialogs : public Dialogs {
 public:
  QString getOpenFileName(QWidget* parent, const QString& folder, const QString& filter,
                          const QString& defaultSuffix) override {
    return runFileDialog(parent, QFileDialog::AcceptOpen, folder, filter, defaultSuffix);
  }
  QString getSaveFileName(QWidget* parent, const QString& folder, const QString& filter,
                          const QString& defaultSuffix) override {
    return runFileDialog(parent, QFileDialog::AcceptSave, folder, filter, defaultSuffix);
  }
  void information(QWidget* parent, const QString& text) override {
    showBox(parent, QMessageBox::Information, text);
  }
  void inform(QWidget* parent, const QString& text, std::function<void()> closed) override {
    auto* box = new QMessageBox(QMessageBox::Information, programTitle(), text, QMessageBox::Ok,
                                parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    fitTitle(*box);
    // As modal as the message that waits: no other window takes a key or a click meanwhile.
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] {
      if (closed) closed();
    });
    box->show();
  }
  void error(QWidget* parent, const QString& text) override {
    showBox(parent, QMessageBox::Warning, text);
  }
  bool question(QWidget* parent, const QString& text) override {
    return askYesNo(parent, text, true);
  }
  bool questionLosingWork(QWidget* parent, const QString& text) override {
    return askYesNo(parent, text, false);
  }
  std::optional<QString> askText(QWidget* parent, const QString& label,
                                 const QString& value) override {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(programTitle());
    dialog.setLabelText(label);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Anuluj"));
    dialog.resize(std::max(dialog.sizeHint().width(), 460), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }
  void beep() override { QApplication::beep(); }
  std::uint32_t clockSeed() override {
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
  }
};

}  // namespace

QString programTitle() { return QStringLiteral("Pebbrix pracki domowe"); }

QString polishDataSize(qint64 bytes) {
  // Qt's locale data has one word for bytes, "bajty", whatever the number; the Polish plural
  // has three forms. From a kibibyte on, Qt's "1,46 KiB" needs none.
  if (bytes < 0 || bytes >= 1024) return QLocale().formattedDataSize(bytes);
  const qint64 ones = bytes % 10, tens = bytes % 100 / 10;
  const char* word = bytes == 1                              ? "bajt"
                     : ones >= 2 && ones <= 4 && tens != 1 ? "bajty"
                                                            : "bajtów";
  return QLocale().toString(bytes) + QLatin1Char(' ') + QString::fromUtf8(word);
}

QString FileDialogLook::shownText(const QModelIndex& index) const {
  QStyleOptionViewItem option;
  initStyleOption(&option, index);
  return option.text;
}

void FileDialogLook::initStyleOption(QStyleOptionViewItem* option,
                                     const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Qt writes sizes and dates in the system's locale, English on many systems; the program's
  // own, Polish, writes them as the rest of its windows.
  const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
  if (!files) return;
  const QLocale polish;
  if (index.column() == kSizeColumn && !files->isDir(index))
    option->text = polishDataSize(files->size(index));
  else if (index.column() == kDateColumn)
    option->text = polish.toString(files->lastModified(index), QLocale::ShortFormat);
}

void prepareFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setItemDelegate(new FileDialogLook(&dialog));
  dialog.resize(860, 500);
  // Columns wide enough for what they show: the name takes what the others leave.
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  const QFontMetrics metrics(view->font());
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  const int pad = 3 * metrics.horizontalAdvance(QLatin1Char('M'));
  header->resizeSection(FileDialogLook::kSizeColumn,
                        metrics.horizontalAdvance(QStringLiteral("1 023,99 KiB")) + pad);
  header->resizeSection(FileDialogLook::kTypeColumn,
                        metrics.horizontalAdvance(QStringLiteral("Zwykły dokument tekstowy")) + pad);
  header->resizeSection(FileDialogLook::kDateColumn,
                        metrics.horizontalAdvance(QStringLiteral("31.12.2026 23:59")) + pad);
}

void fitTitle(QMessageBox& box) {
  // The window manager cuts a title longer than the box is wide. Room for the title in a bold
  // font and for the title bar's icon and buttons.
  QFont bold = box.font();
  bold.setBold(true);
  const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

Dialogs& systemDialogs() {
  static SystemDialogs dialogs;
  return dialogs;
}
