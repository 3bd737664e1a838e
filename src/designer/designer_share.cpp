// "Udostępnij": the design as a link to the game's web page, copied to the clipboard. The maze
// travels in the link itself; the page's address is a setting, changed from the button's
// right-click.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "designer/designer_window.h"
#include "designer/toolbar_buttons.h"
#include "desktop/app_context.h"
#include "desktop/dialogs.h"
#include "desktop/user_settings.h"
#include "maze/maze_file.h"
#include "share/share_link.h"

namespace {
// Shared by pageAddress() and askPageAddress(): a new key would leave an address already stored
// unread, and links would go back to the default.
const QString kPageAddressKey = QStringLiteral("share/pageAddress");
}

void DesignerWindow::makeShareButton() {
  shareButton = toolbarButton(statusBar, QStringLiteral("Udostępnij"), Qt::yellow, 11);
  shareButton->setObjectName(QStringLiteral("shareButton"));
  shareButton->setToolTip(
      QStringLiteral("Skopiuj do schowka link, który otwiera ten labirynt na stronie gry "
                     "(prawy przycisk: adres strony)"));
  // Push buttons in a QDialog are auto-default, so without this Enter pressed in a field could
  // click the button and overwrite the clipboard.
  shareButton->setAutoDefault(false);
  // A click leaves the keyboard focus where it was, so sharing does not count as leaving a size
  // field.
  shareButton->setFocusPolicy(Qt::NoFocus);
  // With this policy a right-click emits customContextMenuRequested, which opens the address
  // question; no menu is shown.
  shareButton->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(shareButton, &QPushButton::clicked, this, &DesignerWindow::shareDesign);
  connect(shareButton, &QPushButton::customContextMenuRequested, this,
          &DesignerWindow::askPageAddress);
}

QString DesignerWindow::pageAddress() const {
  return userSettings::value(kPageAddressKey, QString::fromUtf8(kDefaultPageAddress.data(),
                                                                kDefaultPageAddress.size()))
      .toString();
}

void DesignerWindow::shareDesign() {
  if (!editing_) return;
  // Built from the model as it stands, so unsaved changes travel in the link and the design needs
  // no file.
  const std::string link =
      shareLink(formatMaze(model_.content()), pageAddress().toStdString());
  QApplication::clipboard()->setText(QString::fromStdString(link));
  // Told on the button itself for a moment: the status line belongs to the pointer.
  shareButton->setText(QStringLiteral("Skopiowano"));
  layoutStatusBar();
  // The button is the timer's context object: if it is destroyed within the two seconds, the
  // lambda is not run.
  QTimer::singleShot(2000, shareButton, [this] {
    shareButton->setText(QStringLiteral("Udostępnij"));
    layoutStatusBar();
  });
}

void DesignerWindow::askPageAddress() {
  if (!app_.dialogs) return;
  const std::optional<QString> typed = app_.dialogs->askText(
      this, QStringLiteral("Adres strony gry, na którą prowadzą linki „Udostępnij”:"),
      pageAddress());
  if (!typed) return;
  const QUrl url(typed->trimmed(), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QStringLiteral("http") &&
                         url.scheme() != QStringLiteral("https")) || url.host().isEmpty()) {
    app_.dialogs->error(this, QStringLiteral("„%1” nie jest adresem strony (http:// lub "
                                             "https://). Adres się nie zmienił.")
                                  .arg(*typed));
    return;
  }
  const QString problem = userSettings::setValue(kPageAddressKey, url.toString());
  if (!problem.isEmpty()) app_.dialogs->error(this, problem);
}
