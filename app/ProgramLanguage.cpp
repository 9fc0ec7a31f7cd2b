/*
 * Picks the language from the setting or else the locale variables, and installs the matching
 * translators. LanguageChoices offers the codes that Known accepts, plus an empty one that falls
 * through to the environment.
 */
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

namespace {

const QString kEnglish = QStringLiteral("en");
const QStringList kTranslated = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                 QStringLiteral("it")};

bool Known(const QString& code)
{
    return code == kEnglish || kTranslated.contains(code);
}

// "de_DE.UTF-8" and "de" both give "de"; the POSIX locales "C" and "POSIX" give "c"/"posix".
QString LanguageOfLocale(const QString& locale)
{
    return locale.section(QLatin1Char('_'), 0, 0)
        .section(QLatin1Char('.'), 0, 0)
        .section(QLatin1Char('@'), 0, 0)
        .toLower();
}

void Install(const QString& file, const QString& folder)
{
    // Parented to the application, so an installed translator lives until the program ends; one
    // that fails to load is deleted at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

std::vector<LanguageChoice> LanguageChoices()
{
    return {
        {QString(), QCoreApplication::translate("CConfigDlg", "System default")},
        {kEnglish, QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
    };
}

QString ProgramLanguage(const QString& setting, const QProcessEnvironment& environment)
{
    // Case and spaces are ignored, so " De " selects German; an empty setting is not known and
    // falls through to the locale.
    const QString chosen = setting.trimmed().toLower();
    if (Known(chosen)) {
        return chosen;
    }
    // Only the first variable that is set counts: with LC_ALL unset and LC_MESSAGES "fr_FR.UTF-8",
    // LANG is never read.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty()) {
            const QString language = LanguageOfLocale(locale);
            // An untranslated locale such as "C" or "ja_JP" gives English; no later variable is
            // tried.
            return kTranslated.contains(language) ? language : kEnglish;
        }
    }
    return kEnglish;
}

void InstallTranslations(const QString& language)
{
    if (language == kEnglish) {
        return;
    }
    Install(QStringLiteral("velmor_") + language, QStringLiteral(":/i18n"));
    // Each translator loads on its own, so a missing Qt file does not undo the program's one.
    Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
