// Every text of every window, in each language the program carries, whole in the room it has: the
// labels, buttons, boxes, group titles, list entries, column headings and menu entries. Run at the
// screen scale the environment sets (QT_SCALE_FACTOR), since Qt reads it once at start.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "WindowCatalogue.h"

namespace {

// The program's translations, velmor_<language>.qm in the resources.
constexpr auto kTranslationFolder = ":/i18n/";

// Keeps only the part before a tab, drops each single & mnemonic marker and turns a doubled one
// into one. For example, "&Undo\tCtrl+Z" becomes "Undo" and "A&&B" becomes "A&B".
QString Plain(const QString& text)
{
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return plain.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Measures in the widget's own font and returns the width of the widest line, splitting at "\n" or
// "\r\n". Empty text gives 0.
int TextWidth(const QWidget& widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : Plain(text).split(QRegularExpression(QStringLiteral("\r?\n"))))
        widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
    return widest;
}

// A language whose every text is two fifths longer than the English, as German and French often
// are: what must widen for them widens before any translation exists.
class LongerLanguage : public QTranslator {
public:
    // Appends the first two fifths of the source, with & removed so no second mnemonic appears.
    // "Cancel" has 6 characters, and 6*2/5 is 2, so it becomes "CancelCa". Texts of one or two
    // characters stay unchanged, because the integer division gives 0.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return text + text.left(static_cast<int>(text.size() * 2 / 5)).remove(QLatin1Char('&'));
    }
    // Reports itself as holding translations, though it loads no file.
    bool isEmpty() const override { return false; }
};

// The program's translation and Qt's own for its buttons, where Qt has one; none for English.
std::vector<std::unique_ptr<QTranslator>> TranslatorsFor(const QString& translation)
{
    // An empty name, used for English, yields no translators, so texts are checked as written.
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (translation == QStringLiteral("longer")) {
        translators.push_back(std::make_unique<LongerLanguage>());
    } else if (!translation.isEmpty()) {
        translators.push_back(std::make_unique<QTranslator>());
        // A file that fails to load stops the whole run, so a row is never checked in English
        // under another language's name.
        if (!translators.back()->load(translation))
            qFatal("%s does not load", qPrintable(translation));
        // Takes everything after the first underscore, so "name_pt_BR.qm" gives "pt_BR" and
        // qtbase_pt_BR is looked for. If Qt has no such file, only the program's translation is
        // used.
        const QString language = QFileInfo(translation).completeBaseName().section(QLatin1Char('_'), 1);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translators.push_back(std::move(qt));
    }
    return translators;
}

// Collects one line for each text that needs more room than it has, naming the window it was built
// with. problems only grows, across every call of CheckWindow.
class FitChecker {
public:
    explicit FitChecker(QString window) : m_window(std::move(window)) {}

    void CheckWindow(QWidget& window)
    {
        // Searches all descendants, but checks only those that would show when the window shows,
        // so hidden pages and controls are left out.
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->isVisibleTo(&window))
                CheckWidget(*widget);
        }
        // Only a main window's menu bar and menus are checked.
        if (auto* main = qobject_cast<QMainWindow*>(&window))
            CheckMenus(*main->menuBar());
    }

    QStringList problems;

private:
    void CheckWidget(QWidget& widget)
    {
        // Widgets of any other type are not checked.
        if (auto* label = qobject_cast<QLabel*>(&widget))
            CheckLabel(*label);
        else if (auto* button = qobject_cast<QPushButton*>(&widget))
            CheckButton(*button, QStyle::SE_PushButtonContents);
        else if (auto* box = qobject_cast<QCheckBox*>(&widget))
            CheckButton(*box, QStyle::SE_CheckBoxContents);
        else if (auto* choice = qobject_cast<QRadioButton*>(&widget))
            CheckButton(*choice, QStyle::SE_RadioButtonContents);
        else if (auto* group = qobject_cast<QGroupBox*>(&widget))
            CheckGroupTitle(*group);
        else if (auto* list = qobject_cast<QComboBox*>(&widget))
            CheckListEntries(*list);
        else if (auto* header = qobject_cast<QHeaderView*>(&widget))
            CheckHeader(*header);
    }

    // Adds a line only when needed exceeds room; an equal width fits.
    void Report(const QWidget& widget, const QString& text, int needed, int room)
    {
        if (needed > room)
            problems << QStringLiteral("%1: %2 \"%3\" shows \"%4\" in %5 pixels, needs %6")
                            .arg(m_window, QString::fromLatin1(widget.metaObject()->className()), widget.objectName(),
                                 text)
                            .arg(room)
                            .arg(needed);
    }

    void CheckLabel(QLabel& label)
    {
        // Empty labels and rich-text labels are skipped, since plain font metrics do not measure
        // how rich text is drawn.
        if (label.text().isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text()))
            return;
        // The room is the contents rectangle less the label's own margin on every side.
        const QRect room = label.contentsRect().marginsRemoved(
            QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
        // A wrapping label can always wrap to its width, so its height is checked instead. This is
        // the height it needs at its whole current width against the height it has.
        if (label.wordWrap()) {
            Report(label, label.text(), label.heightForWidth(label.width()), label.height());
            return;
        }
        Report(label, label.text(), TextWidth(label, label.text()), room.width());
        // Counts one line per newline plus one. Two lines in a 15-pixel font need 30 pixels of
        // room.
        const int lines = static_cast<int>(label.text().count(QLatin1Char('\n'))) + 1;
        Report(label, label.text(), lines * label.fontMetrics().height(), room.height());
    }

    void CheckButton(QAbstractButton& button, QStyle::SubElement contents)
    {
        if (button.text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        // The room is the contents area the button's style gives it.
        const int room = button.style()->subElementRect(contents, &option, &button).width();
        int needed = TextWidth(button, button.text());
        // Only push buttons add an icon's width plus 4 to the needed width.
        if (!button.icon().isNull() && contents == QStyle::SE_PushButtonContents)
            needed += button.iconSize().width() + 4;
        Report(button, button.text(), needed, room);
    }

    void CheckGroupTitle(QGroupBox& group)
    {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        // Needs the larger of the title rectangle's right edge plus one and the title's width,
        // measured against the whole group box.
        const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                          &group);
        Report(group, group.title(), std::max(label.right() + 1, TextWidth(group, group.title())), group.width());
    }

    void CheckListEntries(QComboBox& list)
    {
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.editable = list.isEditable();
        // Every entry is measured against the edit field the style gives the box. An entry with an
        // icon adds the icon's width plus 4.
        const int room =
            list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
        for (int i = 0; i < list.count(); ++i) {
            const QString text = list.itemText(i);
            int needed = TextWidth(list, text);
            if (!list.itemIcon(i).isNull())
                needed += list.iconSize().width() + 4;
            Report(list, text, needed, room);
        }
    }

    void CheckHeader(QHeaderView& header)
    {
        // A header without a model has no headings to check.
        if (!header.model())
            return;
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section))
                continue;
            const QString text = header.model()->headerData(section, header.orientation()).toString();
            if (text.isEmpty())
                continue;
            // A horizontal header compares each section's width with its size hint, and a vertical
            // one compares its own width with its size hint. The text only names the heading in
            // the report.
            const int room = header.orientation() == Qt::Horizontal ? header.sectionSize(section) : header.width();
            const int needed = header.orientation() == Qt::Horizontal ? header.sectionSizeHint(section)
                                                                      : header.sizeHint().width();
            Report(header, text, needed, room);
        }
    }

    // A menu sizes itself to its entries when it opens: each entry must then have the room it needs.
    void CheckMenus(QMenuBar& bar)
    {
        for (QAction* menuAction : bar.actions()) {
            QMenu* menu = menuAction->menu();
            if (!menu)
                continue;
            // Each menu title in the bar is measured against the room the bar gives it.
            Report(bar, menuAction->text(), TextWidth(bar, menuAction->text()), bar.actionGeometry(menuAction).width());
            // The menu is opened and waited for, so that its entries have their laid-out geometry.
            // If the wait fails, QVERIFY returns from this method only.
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                QString shown = Plain(action->text());
                // The shortcut is added in the platform's own text after four spaces, as its share
                // of the entry's width.
                if (!action->shortcut().isEmpty())
                    shown += QStringLiteral("    ") + action->shortcut().toString(QKeySequence::NativeText);
                Report(*menu, shown, TextWidth(*menu, shown), menu->actionGeometry(action).width());
            }
            // Closed before the next menu opens.
            menu->close();
        }
    }

    QString m_window;
};

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    // The rows are English with no translation, the made-up longer language, and one row for each
    // translation file in the resources, named by the part after the underscore.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::newRow("en") << QString();
        QTest::newRow("longer") << QStringLiteral("longer");
        QDirIterator files(QString::fromLatin1(kTranslationFolder), {QStringLiteral("velmor_*.qm")});
        while (files.hasNext()) {
            const QString path = files.next();
            const QString language = files.fileInfo().completeBaseName().section(QLatin1Char('_'), 1);
            QTest::newRow(qPrintable(language)) << path;
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, translation);
        // The translators live in this vector while installed and are removed before it goes out
        // of scope.
        const std::vector<std::unique_ptr<QTranslator>> translators = TranslatorsFor(translation);
        for (const auto& translator : translators)
            QCoreApplication::installTranslator(translator.get());

        QStringList problems;
        // Each window gets its own checker. Problems from all windows are gathered before the test
        // fails, so one run lists every misfit.
        VisitEveryWindow([&problems](const QString& name, QWidget& window) {
            FitChecker checker(name);
            checker.CheckWindow(window);
            problems += checker.problems;
        });
        // Removed before the verdict, so the next row starts with no translation installed.
        for (const auto& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
        for (const QString& problem : problems)
            qWarning("%s", qPrintable(problem));  // all of them: the failure message would be cut
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 problems, first: %2").arg(problems.size()).arg(problems.value(0))));
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
