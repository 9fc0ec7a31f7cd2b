// The manual: every link between its pages and every picture resolves, the pages built into the
// program are the pages installed, the failure messages are explained in the program's exact
// words, and the help window finds and shows the pages.
#include "CommTexts.h"
#include "PortProblem.h"
#include "RadioBackups.h"
#include "Strings.h"
#include "help/HelpPages.h"
#include "help/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <functional>

namespace {

// Every page, picture and anchor check reads through this Qt resource prefix, so it tests what is
// compiled into the program; the folder on disk is only read by
// theProgramHoldsEveryFileOfTheFolder.
const QString kRoot = QStringLiteral(":/help/");

// A page that cannot be opened yields an empty string, so it simply has no links, ids or title;
// the QFile::exists checks in the callers are what report a missing page.
QString PageSource(const QString& file)
{
    QFile page(kRoot + file);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// Rendering through QTextDocument drops tags and turns entities into characters, so a message
// check matches the words as the reader sees them rather than the raw HTML.
QString PlainText(const QString& file)
{
    QTextDocument document;
    document.setHtml(PageSource(file));
    return document.toPlainText();
}

// The values of one attribute (href, src, id) anywhere in a page.
QStringList AttributeValues(const QString& html, const QString& attribute)
{
    // The whitespace required before the name stops "data-id" from counting as "id"; only
    // double-quoted values are captured, e.g. ` href="channel.html#tx-power"` yields
    // "channel.html#tx-power".
    const QRegularExpression pattern(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(attribute));
    QStringList values;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(html)) {
        values.append(match.captured(1));
    }
    return values;
}

QStringList HtmlFilesIn(const QString& folder)
{
    // Only the top level of a folder is listed, sorted by name, which is the order the contents
    // test sorts its list into before comparing.
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The lines of a message of the string table, as a page quotes them.
QStringList MessageLines(int stringId)
{
    QStringList lines;
    // Lines are split on "\n" or "\r\n", each "%1" placeholder is removed and the rest trimmed;
    // e.g. "Problem opening file\r\n%1" leaves only "Problem opening file", so the page is held
    // only to the fixed words.
    for (QString line : LoadTarnString(stringId).split(QRegularExpression(QStringLiteral("\r?\n")))) {
        line = line.replace(QStringLiteral("%1"), QString()).trimmed();
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    return lines;
}

}  // namespace

class ManualTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, and the help resources have to be registered
    // before anything reads under kRoot.
    void initTestCase() { InitHelpResources(); }

    void theContentsListEveryPageAndOnlyPagesThatExist()
    {
        QStringList listed;
        for (const ManualPage& page : ManualPages()) {
            listed.append(QLatin1String(page.file));
            // Each contents entry must exist and carry a non-empty <title>, since the title is
            // what the help window shows.
            QVERIFY2(QFile::exists(kRoot + page.file), page.file);
            QTextDocument document;
            document.setHtml(PageSource(page.file));
            QVERIFY2(!document.metaInformation(QTextDocument::DocumentTitle).isEmpty(), page.file);
        }
        // index.html must come first; once sorted, the list must equal every HTML file present, so
        // an unlisted page, a listed file that is absent, or an entry listed twice all fail.
        QCOMPARE(listed.front(), QStringLiteral("index.html"));
        listed.sort();
        QCOMPARE(listed, HtmlFilesIn(kRoot));
    }

    // What the install copies (the folder) is what the program holds (its resources).
    void theProgramHoldsEveryFileOfTheFolder()
    {
        // The source folder's path is a macro supplied by the build; both the top folder and its
        // images/ folder are compared, the empty sub standing for the top.
        const QString folder = QStringLiteral(VELMOR_HELP_SOURCE_DIR);
        for (const QString& sub : {QString(), QStringLiteral("images/")}) {
            const QStringList onDisk = QDir(folder + QLatin1Char('/') + sub).entryList(QDir::Files, QDir::Name);
            const QStringList built = QDir(kRoot + sub).entryList(QDir::Files, QDir::Name);
            // Without this check, a wrong folder path would give two empty lists that compare
            // equal.
            QVERIFY(!onDisk.isEmpty());
            QCOMPARE(built, onDisk);
        }
    }

    void everyLinkAndPictureResolves()
    {
        QSet<QString> usedPictures;
        for (const QString& file : HtmlFilesIn(kRoot)) {
            const QString html = PageSource(file);
            for (const QString& link : AttributeValues(html, QStringLiteral("href"))) {
                // A colon would mean a scheme such as "http:" or "mailto:", so every link must
                // stay inside the manual.
                QVERIFY2(!link.contains(QLatin1Char(':')), qPrintable(file + ": " + link));
                // The link is split at the first '#': "channel.html#tx-power" gives target
                // "channel.html" and anchor "tx-power", while "#faq" has an empty target and so
                // points into the same page.
                const QString target = link.section(QLatin1Char('#'), 0, 0);
                const QString anchor = link.section(QLatin1Char('#'), 1);
                const QString targetFile = target.isEmpty() ? file : target;
                QVERIFY2(QFile::exists(kRoot + targetFile), qPrintable(file + ": " + link));
                if (!anchor.isEmpty()) {
                    QVERIFY2(AttributeValues(PageSource(targetFile), QStringLiteral("id")).contains(anchor),
                             qPrintable(file + ": " + link));
                }
            }
            for (const QString& picture : AttributeValues(html, QStringLiteral("src"))) {
                // A picture counts as resolved only if it loads as an image, so a file that is
                // present but cannot be read also fails.
                QVERIFY2(!QImage(kRoot + picture).isNull(), qPrintable(file + ": " + picture));
                // Pictures are gathered by bare file name so they can be compared with the listing
                // of the images folder.
                usedPictures.insert(picture.section(QLatin1Char('/'), -1));
            }
        }
        const QStringList pictures = QDir(kRoot + QStringLiteral("images")).entryList(QDir::Files);
        // Set equality means every picture in the folder is used by some page and no page uses one
        // that is missing from it.
        QCOMPARE(QSet<QString>(pictures.begin(), pictures.end()), usedPictures);
    }

    // Each place a help request can lead to is a page with that anchor.
    void everyPlaceOfTheRequestTableExists()
    {
        QSet<QUrl> places;
        // Every context id in this range is mapped; the set merges ids that lead to the same URL,
        // so each place is checked only once.
        for (int contextId = 0x10000; contextId < 0x60000; ++contextId) {
            places.insert(HelpPageUrl(15, contextId));
        }
        // This floor catches a mapping that has collapsed to a handful of places, which would pass
        // the loop below with little tested.
        QVERIFY(places.size() > 20);
        for (const QUrl& url : places) {
            // A URL without a fragment only needs its page to exist; one with a fragment needs
            // that page to carry a matching id.
            if (!url.hasFragment()) {
                QVERIFY2(QFile::exists(kRoot + url.fileName()), qPrintable(url.toString()));
                continue;
            }
            QVERIFY2(AttributeValues(PageSource(url.fileName()), QStringLiteral("id")).contains(url.fragment()),
                     qPrintable(url.toString()));
        }
    }

    void everyFailureOfTheRadioLinkIsExplained()
    {
        const QString problems = PlainText(QStringLiteral("common-problems.html"));
        for (const char* message :
             {CommText::kPortOpenError, CommText::kCommunicationError, CommText::kTimeOut, CommText::kSwitchRadioOn,
              CommText::kProductNumberMismatch, CommText::kProductTypeMismatch, CommText::kUploadComplete,
              CommText::kDownloadComplete, CommText::kDownloadStopped}) {
            QVERIFY2(problems.contains(QLatin1String(message)), message);
        }
        // The reason a port cannot be opened, up to where the text names what to do.
        for (PortProblem problem : {PortProblem::NoSuchDevice, PortProblem::NoPermission, PortProblem::Busy,
                                    PortProblem::NotASerialPort, PortProblem::SystemConsole}) {
            // The first part's English is cut after its first ": " and before the next ','; a text
            // of the form "A: B, C" leaves "B", the reason without the advice that follows it.
            const QString reason = QString::fromStdString(
                                       PortRefusal{problem, 0, "dialout"}.Parts("/dev/ttyUSB0").front().English())
                                       .section(QStringLiteral(": "), 1)
                                       .section(QLatin1Char(','), 0, 0);
            QVERIFY2(problems.contains(reason), qPrintable(reason));
        }
        // The lines that a transfer's result may get about its backups.
        for (const std::string& line :
             {PartlyWrittenLine("").English(), std::string("No backup could be written in ")}) {
            QVERIFY2(problems.contains(QString::fromStdString(line)), line.c_str());
        }
        const QString transfers = PlainText(QStringLiteral("upload-download.html"));
        for (const char* status : {CommText::kSwitchRadioOffOn, CommText::kNowUploading, CommText::kStartingDownload}) {
            QVERIFY2(transfers.contains(QLatin1String(status)), status);
        }
    }

    void everyFileMessageIsExplained()
    {
        const QString problems = PlainText(QStringLiteral("common-problems.html"));
        for (int id : {StringId::ProblemOpeningFile, StringId::ProblemWritingFile, StringId::ProblemReadingFile,
                       StringId::ProblemCreatingFile, StringId::AskWriteDefaultFile, StringId::InvalidFileFormat,
                       StringId::ReadOnlyFile, StringId::ProductNumberMismatch, StringId::FailedToOpenDocument,
                       StringId::IllegalAction}) {
            // Each line of the message must appear word for word in the rendered page, apart from
            // the removed placeholders.
            for (const QString& line : MessageLines(id)) {
                QVERIFY2(problems.contains(line), qPrintable(line));
            }
        }
    }

    void theHelpWindowShowsFindsAndGoesBack()
    {
        HelpWindow window;
        // The fragment must scroll the page down, and the contents list must select the entry for
        // the page shown; a page that does not exist makes ShowHelpPage return false.
        QVERIFY(window.ShowHelpPage(ManualPageUrl(QStringLiteral("channel.html#tx-power"))));
        QVERIFY(window.isVisible());
        QCOMPARE(window.Browser()->documentTitle(), QStringLiteral("One channel"));
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("One channel")));
        QCOMPARE(window.ContentsList()->currentItem()->text(), QStringLiteral("One channel"));
        QVERIFY(window.Browser()->verticalScrollBar()->value() > 0);
        QVERIFY(!window.ShowHelpPage(ManualPageUrl(QStringLiteral("no-such-page.html"))));

        // The double space and the capitals are deliberate: the expected hits show that case and
        // extra spaces do not matter, and the next search shows that a word found nowhere empties
        // the results.
        window.SearchField()->setText(QStringLiteral("dialout  USERMOD"));
        QTest::keyClick(window.SearchField(), Qt::Key_Return);
        QStringList found;
        for (int row = 0; row < window.SearchResults()->count(); ++row) {
            found.append(window.SearchResults()->item(row)->text());
        }
        // The results are sorted first, so their order is not what is compared.
        found.sort();
        QCOMPARE(found, (QStringList{"Choosing the port", "Common problems"}));
        window.SearchField()->setText(QStringLiteral("dialout nowhere-to-be-found"));
        QTest::keyClick(window.SearchField(), Qt::Key_Return);
        QCOMPARE(window.SearchResults()->count(), 0);

        // The current row is set directly, so the click signal is emitted by hand, as a real click
        // would; row 1 is get-started.html, which puts channel.html on the back history.
        window.ContentsList()->setCurrentRow(1);
        emit window.ContentsList()->itemClicked(window.ContentsList()->item(1));
        QCOMPARE(window.Browser()->source().fileName(), QStringLiteral("get-started.html"));
        QVERIFY(window.BackAction()->isEnabled());
        window.BackAction()->trigger();
        QCOMPARE(window.Browser()->source().fileName(), QStringLiteral("channel.html"));
        QVERIFY(window.ForwardAction()->isEnabled());
    }

    // However the search tab is opened (a click on it, its letter, Ctrl+F), the typing goes into
    // the search box at once.
    void theSearchTabTakesTheTypingAtOnce()
    {
        HelpWindow window;
        QVERIFY(window.ShowHelpPage(ManualPageUrl(QStringLiteral("index.html"))));
        // Focus can be checked only once the window is active, so the test waits for that before
        // any of the openings.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* tabs = window.findChild<QTabWidget*>();
        QTabBar* tabBar = tabs->tabBar();
        const std::function<void()> openings[] = {
            [&] { QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(1).center()); },
            [&] { QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier); },
            [&] { QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier); },
        };
        for (const auto& open : openings) {
            // Each opening starts from the contents tab with the browser focused, so every way in
            // is tested from the same state.
            tabs->setCurrentIndex(0);
            window.Browser()->setFocus();

            open();

            QCOMPARE(tabs->currentIndex(), 1);
            QCOMPARE(QApplication::focusWidget(), window.SearchField());
        }
        // The keys go to whatever widget has focus, so the text arriving in the search box
        // confirms the focus check from the user's side.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dialout"));
        QCOMPARE(window.SearchField()->text(), QStringLiteral("dialout"));
    }
};

// QTEST_MAIN creates the application the widgets need and runs each private slot in the order
// declared.
QTEST_MAIN(ManualTest)
#include "ManualTest.moc"
