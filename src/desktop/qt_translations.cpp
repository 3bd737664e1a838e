// The program speaks Polish whatever the system's language, so Qt's own texts are loaded in
// Polish, not in the language of the user's locale.
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::unique_ptr<QTranslator> installQtPolish() {
  // Numbers, dates and the file types' names in Qt's own widgets, Polish too.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_pl"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  return translator;
}
