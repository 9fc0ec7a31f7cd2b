/*
 * Checks that texts built by code without windows (a sheet import error, a port refusal, a backup
 * line, setting and comparison names, a choice label) reach the translation step whole, with their
 * arguments filled into the places of the translated text. A MarkingTranslator installed on the
 * application answers only the one context and source pair of each row with a bracketed form, so a
 * bracketed result proves the text went through it. Each row carries a function that builds its
 * ShownText when the test runs, and TranslatedText is checked first without any translator against
 * English(), then with one.
 */
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "ChannelSheetImport.h"
#include "DefaultImages.h"
#include "ImageComparison.h"
#include "PortProblem.h"
#include "RadioBackups.h"
#include "SettingKeys.h"
#include "TranslatedText.h"

namespace {

using Key = std::pair<QString, QString>;  // context, source text

// Knows a few texts only, each in a form that shows it went through the translation.
class MarkingTranslator : public QTranslator {
public:
    // Takes the map by value and moves it in, so the caller's braced list is copied only once.
    explicit MarkingTranslator(std::map<Key, QString> texts) : m_texts(std::move(texts)) {}

    // Ignores the disambiguation and the count; an unknown pair gives a null QString, which Qt's
    // lookup treats as no translation.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const auto found = m_texts.find({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return found == m_texts.end() ? QString() : found->second;
    }
    // Reports itself as holding translations, since it loads no file.
    bool isEmpty() const override { return false; }

private:
    std::map<Key, QString> m_texts;
};

// The header lists Entry twice, the second time after a blank, and the row expects the error
// argument to be plain Entry; with no error an empty ShownText is returned and the row fails.
ShownText ColumnTwiceError()
{
    HModelSettings settings;
    settings.ProductType = kProductType62A;
    const SheetImport import = ImportChannelSheet(*BuiltInDefaultImage(kProductType62A), settings,
                                                  "Group,Entry, Entry\n", ',');
    return import.error ? import.error->message : ShownText();
}

// PresetLabel(2) is shown as Preset 3 in the row, and the place USA is put in front with a middle
// dot between.
ShownText ComparedPreset()
{
    HSettingDifference difference;
    difference.place = "USA";
    difference.label = PresetLabel(2);
    return difference.ShownSetting();
}

// A setting as the comparison names it, from the keys the comparison itself walks.
ShownText ComparedSetting(HSettingKey::Kind kind)
{
    // The keys are the same ones the comparison walks, so the place and label come from there
    // rather than being made up here.
    const std::vector<HSettingKey>& keys = GroupAndCommonSettingKeys();
    const auto key = std::find_if(keys.begin(), keys.end(), [kind](const HSettingKey& k) { return k.kind == kind; });
    HSettingDifference difference;
    difference.place = key->place;
    difference.label = ShownLabel(*key);
    return difference.ShownSetting();
}

// The count 12 fills the %1 of the uncovered-bytes line.
ShownText UncoveredBytes(int count)
{
    HImageComparison comparison;
    comparison.uncoveredBytes = count;
    return comparison.UncoveredLine();
}

}  // namespace

// Registers std::function<ShownText()> with Qt's type system, which QTest needs to hold it in a
// column.
Q_DECLARE_METATYPE(std::function<ShownText()>)

class ShownTextTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // A text that window-free code hands over whole is translated whole, and its arguments fill
    // the translation's places, wherever the translation puts them; without a translation the
    // program shows the same English as the command line.
    void translatesTheWholeTextWithItsArguments_data()
    {
        QTest::addColumn<std::function<ShownText()>>("text");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sheet error") << std::function<ShownText()>(ColumnTwiceError) << "ChannelSheet"
                                     << "the column \"%1\" stands twice"
                                     << "[doppelt: %1]"
                                     << "[doppelt: Entry]";
        // The translation puts %2 before %1, so the row proves arguments follow the places and not
        // their order; the holder with PID 7 named cat is shown as cat (PID 7).
        QTest::newRow("port problem") << std::function<ShownText()>([] {
            return PortRefusal{PortProblem::Busy, 0, "", {{7, "cat"}}}.Shown("/dev/ttyUSB0");
        }) << "SerialPort"
                                      << "%1: busy, %2 holds it; close that program and try again"
                                      << "[%2 belegt %1]"
                                      << "[cat (PID 7) belegt /dev/ttyUSB0]";
        QTest::newRow("backup line") << std::function<ShownText()>([] { return PartlyWrittenLine("/b/x.vlm"); })
                                     << "RadioBackups"
                                     << "The radio may now hold a partly written image: run Download again. Its "
                                        "settings from before are in %1"
                                     << "[teilweise; vorher: %1]"
                                     << "[teilweise; vorher: /b/x.vlm]";
        QTest::newRow("setting name") << std::function<ShownText()>(ComparedPreset) << "Settings"
                                      << "Preset %1"
                                      << "[Vorwahl %1]"
                                      << "USA \u00b7 [Vorwahl 3]";
        QTest::newRow("group setting name")
            << std::function<ShownText()>([] { return ComparedSetting(HSettingKey::Kind::TxTot); }) << "Settings"
            << "TX TOT"
            << "[Sendezeit]"
            << "USA \u00b7 [Sendezeit]";
        // For the group page the label comes before the place, the reverse of the TX TOT row
        // above.
        QTest::newRow("setting page") << std::function<ShownText()>([] {
            return ComparedSetting(HSettingKey::Kind::GroupEnable);
        }) << "Settings"
                                      << "Available CH Group Setup"
                                      << "[Kanalgruppen]"
                                      << "[Kanalgruppen] \u00b7 USA";
        QTest::newRow("uncovered bytes") << std::function<ShownText()>([] { return UncoveredBytes(12); })
                                         << "Comparison"
                                         << "%1 bytes that no setting covers differ"
                                         << "[%1 Bytes]"
                                         << "[12 Bytes]";
        QTest::newRow("ON") << std::function<ShownText()>([] { return ShownText("Choices", SettingLabel::kOn); })
                            << "Choices"
                            << "ON"
                            << "[EIN]"
                            << "[EIN]";
    }

    void translatesTheWholeTextWithItsArguments()
    {
        QFETCH(std::function<ShownText()>, text);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, shown);
        const ShownText made = text();
        // Without a translator the shown text must equal the English, the same text the command
        // line shows.
        QCOMPARE(TranslatedText(made), QString::fromStdString(made.English()));

        MarkingTranslator translator({{{context, source}, translation}});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString translated = TranslatedText(made);
        // The translator is removed before the comparison, since a failing QCOMPARE returns at
        // once and would leave this local object installed.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, shown);
    }

    // An argument that holds a place of its own is shown as it stands, not filled again.
    void anArgumentIsNotFilledAgain()
    {
        // The device path itself contains %2; the translation's %1 takes the path whole and its
        // own %2, with no argument for it, stays as written.
        const ShownText text = PortRefusal{PortProblem::NoSuchDevice}.Shown("/dev/%2");
        MarkingTranslator translator({{{"SerialPort", "%1: no such device"}, "%1 fehlt (%2)"}});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString translated = TranslatedText(text);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, QStringLiteral("/dev/%2 fehlt (%2)"));
        QCOMPARE(text.English(), std::string("/dev/%2: no such device"));
    }
};

QTEST_MAIN(ShownTextTranslationTest)
#include "ShownTextTranslationTest.moc"
