// Qt's own texts in Polish: the file dialogs, the standard buttons, the context menus.
#pragma once
#include <QTranslator>
#include <memory>

// Makes Polish the default locale (numbers, dates, the names of file types), loads Qt's Polish
// translations from Qt's translation folder (Debian's qt6-translations-l10n)
// and installs them in the application; they stay installed while the returned translator
// lives. Null when they cannot be found: Qt's texts then stay in English.
std::unique_ptr<QTranslator> installQtPolish();
