// The manual reads on a dark desktop as on a light one: every text stands out from what it is drawn
// on.
#include <QApplication>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "DarkPalette.h"
#include "help/HelpPages.h"
#include "help/HelpWindow.h"

namespace {

// Text readers of normal size need to read comfortably.
constexpr double kMinimumContrast = 4.5;

double Luminance(const QColor& colour)
{
    // Each sRGB channel in 0..1 is made linear, then weighted with green heaviest; white gives 1
    // and black 0.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    // The ratio runs from 1 to 21 whatever the order of the two colours; white on black gives 1.05
    // / 0.05 = 21.
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// A translucent colour laid over an opaque one.
QColor Over(const QBrush& top, const QColor& below)
{
    // No brush means no ground of its own, so the colour below shows unchanged.
    if (top.style() == Qt::NoBrush)
        return below;
    const QColor colour = top.color();
    const double alpha = colour.alphaF();
    // Blends by alpha into an opaque colour: red at alpha 0.5 over white gives (1, 0.5, 0.5).
    return QColor::fromRgbF(colour.redF() * alpha + below.redF() * (1 - alpha),
                            colour.greenF() * alpha + below.greenF() * (1 - alpha),
                            colour.blueF() * alpha + below.blueF() * (1 - alpha));
}

// What the fragment's text is drawn on: its table cell's ground, its paragraph's, its own, over the
// page.
QColor GroundOf(const QTextBlock& block, const QTextFragment& fragment, const QColor& page)
{
    QColor ground = page;
    QTextCursor cursor(block);
    // Grounds are laid from the outside in, page, table cell, paragraph, fragment, so an opaque
    // inner one hides all below it.
    if (const QTextTable* table = cursor.currentTable())
        ground = Over(table->cellAt(cursor).format().background(), ground);
    ground = Over(block.blockFormat().background(), ground);
    return Over(fragment.charFormat().background(), ground);
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test runs once per palette row, with that palette set on the application first.
        QFETCH_GLOBAL(QPalette, palette);
        QApplication::setPalette(palette);
    }

    void initTestCase_data()
    {
        // Fusion follows the palette it is given, as desktops' own styles do.
        QApplication::setStyle(QStringLiteral("Fusion"));
        // Two rows: the style's standard light palette and DarkPalette.
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
    }

    void everyTextOfTheManualStandsOutFromItsGround()
    {
        HelpWindow help;
        QTextBrowser* browser = help.Browser();
        // Read from the browser after the application palette is set, so both follow the current
        // row.
        const QColor page = browser->palette().color(QPalette::Base);
        const QColor plainText = browser->palette().color(QPalette::Text);
        int textsChecked = 0;
        for (const ManualPage& manualPage : ManualPages()) {
            const QString file = QLatin1String(manualPage.file);
            help.ShowHelpPage(QUrl(QStringLiteral("qrc:/help/") + file));
            for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    // Blank fragments and images have no text to read, so they are skipped.
                    if (fragment.text().trimmed().isEmpty() || fragment.charFormat().isImageFormat())
                        continue;
                    const QBrush ink = fragment.charFormat().foreground();
                    // A fragment without its own foreground is drawn in the palette's text colour.
                    const QColor text = ink.style() == Qt::NoBrush ? plainText : ink.color();
                    const double contrast = Contrast(text, GroundOf(block, fragment, page));
                    QVERIFY2(contrast >= kMinimumContrast,
                             qPrintable(QStringLiteral("%1: \"%2\" has contrast %3")
                                            .arg(file, fragment.text().left(40))
                                            .arg(contrast, 0, 'f', 2)));
                    ++textsChecked;
                }
            }
        }
        // Guards against a run that passes by checking almost nothing, such as pages that failed
        // to load.
        QVERIFY(textsChecked > 100);
    }
};

// QTEST_MAIN builds the QApplication and runs both rows through every test.
QTEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
