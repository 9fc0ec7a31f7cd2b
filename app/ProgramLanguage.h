#pragma once

#include <QString>

#include <vector>

class QProcessEnvironment;

// A language the program speaks, with its name as its speakers write it. An empty code stands
// for the desktop's language.
struct LanguageChoice {
    QString code;
    QString name;
};

// The choices of the Configuration dialog: the desktop's language first, then English and the
// translated languages.
std::vector<LanguageChoice> LanguageChoices();

// The language the program speaks: the setting when it names a language the program has,
// otherwise the locale's (LC_ALL, LC_MESSAGES, LANG, the first one set) when translated, else
// English ("en").
QString ProgramLanguage(const QString& setting, const QProcessEnvironment& environment);

// Installs the program's translation and Qt's own one for the language; nothing for English.
void InstallTranslations(const QString& language);
