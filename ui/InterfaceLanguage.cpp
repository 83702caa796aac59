/*
 * Keeps one process-wide record of the language in use and of the two translators it installed in
 * the application. UseInterfaceLanguage always removes both translators and falls back to English
 * first. It then loads the program's catalogue and, only after that succeeds, Qt's own, and
 * records the language at the end. ChooseInterfaceLanguage only picks a language from the host's
 * list and installs nothing.
 */
#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const QString English = QStringLiteral("en");

struct TInstalled
{
    QString Language = English;
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
};

TInstalled& Installed()
{
    // A function-local static, so the installed translators outlive every call and stay owned here
    // until the program ends.
    static TInstalled installed;
    return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    // The translator is taken out of the application before it is destroyed, so the application
    // never keeps a pointer to a deleted translator.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

const QStringList& TranslatedLanguages()
{
    static const QStringList languages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    return languages;
}

QString ChooseInterfaceLanguage(const QStringList& uiLanguages)
{
    // The list is searched in order and the first match wins: for {"pt-BR", "es-419"}, "pt" is
    // skipped and "es" is returned.
    for (const QString& name : uiLanguages) {
        // "de-DE", "de_AT", "fr", "es-419": the language is the first part.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == English || TranslatedLanguages().contains(language))
            return language;
    }
    return English;
}

QString UseInterfaceLanguage(const QString& language, const QString& folder)
{
    TInstalled& installed = Installed();
    // The old catalogues go first, so a failed load leaves plain English rather than a mix of two
    // languages.
    Remove(installed.Program);
    Remove(installed.Qt);
    installed.Language = English;
    if (language == English || !TranslatedLanguages().contains(language))
        return English;
    auto program = std::make_unique<QTranslator>();
    // Without the program's catalogue nothing is installed and the interface stays English.
    if (!program->load(QStringLiteral("qvx_") + language, folder))
        return English;
    QCoreApplication::installTranslator(program.get());
    installed.Program = std::move(program);
    // Qt's own texts (the standard buttons and dialogs) in the same
    // language; without them those stay English.
    auto qt = std::make_unique<QTranslator>();
    // Qt's catalogue is optional: if it fails to load, the language is still recorded and
    // returned.
    if (qt->load(QStringLiteral("qtbase_") + language, folder)) {
        QCoreApplication::installTranslator(qt.get());
        installed.Qt = std::move(qt);
    }
    installed.Language = language;
    return language;
}

QString InterfaceLanguage()
{
    return Installed().Language;
}

QString TranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
