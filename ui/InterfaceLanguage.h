#pragma once

// The language of the interface. It follows the host's display language
// (QLocale::system().uiLanguages(): on Windows the display language, on Linux
// LANGUAGE, else LC_ALL, LC_MESSAGES or LANG), which is a choice apart from
// the regional settings that numbers and money follow. Data files, the order
// file, configuration files, part numbers and the product description are
// English on every host whatever the interface reads.

#include <QString>
#include <QStringList>

// The languages the interface is translated into besides English, as the
// catalogues in the translations folder are named (qvx_de.qm, qtbase_de.qm).
const QStringList& TranslatedLanguages();

// The language for a list of display languages, most wanted first ("de-DE",
// "fr", "en-US"): the first of them that the program has, English included;
// "en" when none is.
QString ChooseInterfaceLanguage(const QStringList& uiLanguages);

// Loads the program's and Qt's catalogues of that language from the folder
// and installs them in the application; English (no catalogue) for "en" or
// when the program's catalogue cannot be loaded. Returns the language the
// interface now reads. A second call replaces the catalogues of the first.
QString UseInterfaceLanguage(const QString& language, const QString& folder);

// The language installed last ("en" before any).
QString InterfaceLanguage();

// The translations folder beside the executable.
QString TranslationsFolder();
