/*
 * Checks how the interface language is chosen and that each offered translation is built in. The
 * data function gives rows of a setting, the three locale variables and the expected two-letter
 * code. The test turns the non-empty variables into a private environment and asks
 * ProgramLanguage. A second test loads each offered non-English translation from the ":/i18n"
 * resources, checks the language it declares, and counts them.
 */
#include <QProcessEnvironment>
#include <QTest>
#include <QTranslator>

#include "ProgramLanguage.h"

class ProgramLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // A setting that names a language wins; otherwise LC_ALL, LC_MESSAGES and LANG in that order,
    // the first one set deciding, and English for a language without a translation.
    void languageFromSettingAndEnvironment_data()
    {
        // The column order must match the order of the values streamed into each row below:
        // setting, LC_ALL, LC_MESSAGES, LANG, expected; an empty string stands for an unset
        // variable.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("setting over locale") << "fr"
                                             << ""
                                             << ""
                                             << "de_DE.UTF-8"
                                             << "fr";
        // "en" is a named language in its own right, so it beats a translated German LANG instead
        // of being treated like an empty setting.
        QTest::newRow("English chosen on a German desktop") << "en"
                                                            << ""
                                                            << ""
                                                            << "de_DE.UTF-8"
                                                            << "en";
        QTest::newRow("setting in capitals") << "IT"
                                             << ""
                                             << ""
                                             << ""
                                             << "it";
        QTest::newRow("empty setting follows LANG") << ""
                                                    << ""
                                                    << ""
                                                    << "es_ES.UTF-8"
                                                    << "es";
        // An unrecognised setting is passed over like an empty one; "de_AT" shows that only the
        // language part before the underscore counts, so any region of a translated language maps
        // to it.
        QTest::newRow("unknown setting follows LANG") << "klingon"
                                                      << ""
                                                      << ""
                                                      << "de_AT"
                                                      << "de";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "it_IT.UTF-8"
                                               << "de_DE.UTF-8"
                                               << "it";
        QTest::newRow("LC_ALL over LC_MESSAGES") << ""
                                                 << "fr_CA.UTF-8"
                                                 << "it_IT.UTF-8"
                                                 << "de_DE.UTF-8"
                                                 << "fr";
        // The "@euro" modifier is dropped along with the region, leaving "de".
        QTest::newRow("modifier") << ""
                                  << ""
                                  << ""
                                  << "de_DE@euro"
                                  << "de";
        QTest::newRow("untranslated locale") << ""
                                             << ""
                                             << ""
                                             << "nl_NL.UTF-8"
                                             << "en";
        // LC_MESSAGES is set, so it alone decides: its untranslated "pt" gives English even though
        // LANG names translated German.
        QTest::newRow("first set decides, untranslated") << ""
                                                         << ""
                                                         << "pt_BR"
                                                         << "de_DE"
                                                         << "en";
        // The POSIX "C" locale in LC_ALL counts as set and gives English, so LANG's German is
        // never reached.
        QTest::newRow("POSIX locale") << ""
                                      << "C"
                                      << ""
                                      << "de_DE"
                                      << "en";
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "en";
    }

    void languageFromSettingAndEnvironment()
    {
        QFETCH(QString, setting);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        // A default QProcessEnvironment is empty, so the locale of the machine running the test
        // cannot leak into a row.
        QProcessEnvironment environment;
        // Only non-empty columns are inserted, so an unset variable is absent rather than present
        // with an empty value; each pair names the variable and its column.
        for (const auto& [name, value] : {std::pair{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}}) {
            if (!value.isEmpty())
                environment.insert(QLatin1String(name), value);
        }
        QCOMPARE(ProgramLanguage(setting, environment), expected);
    }

    // Every language the dialog offers has its translation built into the program.
    void everyOfferedLanguageHasAnEmbeddedTranslation()
    {
        // Empty codes and "en" are skipped, as no translation file is loaded for them; only the
        // others are loaded and counted.
        int translated = 0;
        for (const LanguageChoice& choice : LanguageChoices()) {
            if (choice.code.isEmpty() || choice.code == QLatin1String("en"))
                continue;
            QTranslator translator;
            // QTranslator::load looks in ":/i18n" for "velmor_<code>" with the ".qm" suffix added,
            // so a missing or misnamed resource fails here with the code shown.
            QVERIFY2(translator.load(QStringLiteral("velmor_") + choice.code, QStringLiteral(":/i18n")),
                     qPrintable(choice.code));
            // The file's own declared language must equal the offered code, which catches a file
            // stored under the wrong name.
            QCOMPARE(translator.language(), choice.code);
            ++translated;
        }
        // The count is fixed at 4, so offering a new language or dropping one means changing this
        // number; it also fails if the list offers no translations at all.
        QCOMPARE(translated, 4);
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, feeding every row
// of the _data function to the slot of the same name.
QTEST_MAIN(ProgramLanguageTest)
#include "ProgramLanguageTest.moc"
