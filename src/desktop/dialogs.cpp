// The real dialogs of the desktop program: Qt's file dialogs and message boxes, the system beep
// and the clock.
#include "desktop/dialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder,
                      const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(parent, QString(), folder, filter);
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
  box.exec();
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
    QMessageBox box(QMessageBox::Question, programTitle(), text,
                    QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
  }
  void beep() override { QApplication::beep(); }
  std::uint32_t clockSeed() override {
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
  }
};

}  // namespace

QString programTitle() { return QStringLiteral("Pebbrix pracki domowe"); }

Dialogs& systemDialogs() {
  static SystemDialogs dialogs;
  return dialogs;
}
