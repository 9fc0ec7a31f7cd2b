// What a screen reader finds in every window: a name for each control a user can reach, for the
// tree's items and the grids' cells and headers, the transfer's progress and status, and the text
// of message boxes.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include "WindowCatalogue.h"
#include "comm/HTarnCommunicationDialog.h"

namespace {

// Items of lists, trees and tables, which a screen reader reads out one by one.
bool IsItem(QAccessible::Role role)
{
    return role == QAccessible::ListItem || role == QAccessible::TreeItem || role == QAccessible::Cell ||
        role == QAccessible::PageTab;
}

QString Describe(QAccessibleInterface& node)
{
    const QObject* object = node.object();
    QString text = QStringLiteral("role 0x%1").arg(static_cast<int>(node.role()), 0, 16);
    if (object)
        text += QStringLiteral(" %1 \"%2\"")
                    .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
    return text;
}

const QAbstractItemView* ViewOf(QAccessibleTableCellInterface& cell)
{
    return cell.table() ? qobject_cast<const QAbstractItemView*>(cell.table()->object()) : nullptr;
}

QString DisplayText(QAccessibleTableCellInterface& cell)
{
    const QAbstractItemView* view = ViewOf(cell);
    return view ? view->model()->index(cell.rowIndex(), cell.columnIndex(), view->rootIndex()).data().toString()
                : QString();
}

// A column the view keeps for itself, which a reader does not reach either.
bool IsInHiddenColumn(QAccessibleTableCellInterface& cell)
{
    const auto* table = qobject_cast<const QTableView*>(ViewOf(cell));
    return table && table->isColumnHidden(cell.columnIndex());
}

// A reader says the column's heading with each cell: Qt numbers the sections of a view given none.
QString HeadingProblem(QAccessibleTableCellInterface& cell)
{
    for (QAccessibleInterface* heading : cell.columnHeaderCells()) {
        const QString name = heading->text(QAccessible::Name).trimmed();
        if (name.isEmpty() || name.toInt() > 0)
            return QStringLiteral("column %1 is headed \"%2\"").arg(cell.columnIndex()).arg(name);
    }
    return QString();
}

QString NameProblem(QAccessibleInterface& node)
{
    const QString name = node.text(QAccessible::Name).trimmed();
    QAccessibleTableCellInterface* cell = node.tableCellInterface();
    // Without a reader Qt keeps the cells of a table's former rows (a reader's presence renews them).
    if (cell && (cell->columnIndex() < 0 || IsInHiddenColumn(*cell)))
        return QString();
    if (name.isEmpty() && !(cell && DisplayText(*cell).isEmpty()))  // a blank cell reads as blank
        return QStringLiteral("no name");
    if (cell)
        return HeadingProblem(*cell);
    // On Linux a list's name is its current entry; a reader finds what it is by the label.
    auto* list = qobject_cast<QComboBox*>(node.object());
    if (list && list->accessibleName().isEmpty() && node.relations(QAccessible::Label).isEmpty())
        return QStringLiteral("no label, only its entry: ") + name;
    return QString();
}

// The widget a node belongs to: a cell or item stands for its view.
QAccessibleInterface& Owner(QAccessibleInterface& node)
{
    QAccessibleTableCellInterface* cell = node.tableCellInterface();
    return cell && cell->table() ? *cell->table() : node;
}

// One line for each control and problem: a grid's cells share the grid's line.
void CollectNameless(QAccessibleInterface& node, const QString& window, QStringList& problems, int depth = 0)
{
    // Items scrolled out of sight are read all the same when the reader moves onto them.
    const QAccessible::State state = node.state();
    if (IsItem(node.role()) || (state.focusable && !state.invisible)) {
        const QString problem = NameProblem(node);
        if (!problem.isEmpty())
            problems << window + QStringLiteral(": ") + Describe(Owner(node)) + QStringLiteral(": ") + problem;
    }
    if (depth > 40)
        return;
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i))
            CollectNameless(*child, window, problems, depth + 1);
    }
}

// Every name, value and description in the window's tree, for looking up what a reader can say.
QStringList AllTexts(QAccessibleInterface& node)
{
    QStringList texts{node.text(QAccessible::Name), node.text(QAccessible::Value), node.text(QAccessible::Description)};
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i))
            texts += AllTexts(*child);
    }
    return texts;
}

QAccessibleInterface& InterfaceOf(QObject* object)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    if (!node)
        qFatal("no accessible interface for %s", object->metaObject()->className());
    return *node;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyReachableControlAndItemHasAName()
    {
        QStringList problems;
        VisitEveryWindow([&problems](const QString& name, QWidget& window) {
            CollectNameless(InterfaceOf(&window), name, problems);
        });
        problems.removeDuplicates();
        for (const QString& problem : problems)
            qWarning("%s", qPrintable(problem));  // all of them: the failure message would be cut
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 problems, first: %2").arg(problems.size()).arg(problems.value(0))));
    }

    // The bar is not focusable, yet a reader asked about the window tells what it is and how far.
    void theTransferReadsItsProgressAndStatus()
    {
        bool visited = false;
        VisitEveryWindow([&visited](const QString&, QWidget& window) {
            auto* dialog = qobject_cast<HTarnCommunicationDialog*>(&window);
            if (!dialog)
                return;
            visited = true;
            dialog->ProgressBar()->setValue(dialog->ProgressBar()->minimum() + 1);
            QAccessibleInterface& bar = InterfaceOf(dialog->ProgressBar());
            QVERIFY(!bar.text(QAccessible::Name).isEmpty());
            QVERIFY(bar.valueInterface());
            QCOMPARE(bar.valueInterface()->currentValue().toInt(), dialog->ProgressBar()->value());

            // The status is the label's own text, so a reader hears each new one.
            dialog->StatusLine()->setText(QStringLiteral("Reading the radio"));
            QAccessibleInterface& status = InterfaceOf(dialog->StatusLine());
            QCOMPARE(status.text(QAccessible::Name), QStringLiteral("Reading the radio"));
            QVERIFY(!status.text(QAccessible::Description).isEmpty());
        });
        QVERIFY(visited);
    }

    void messageBoxesReadTheirText()
    {
        int boxes = 0;
        VisitEveryWindow([&boxes](const QString& name, QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            if (!box)
                return;
            ++boxes;
            const QString firstLine = box->text().section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0);
            const QStringList texts = AllTexts(InterfaceOf(box));
            const bool found = std::any_of(texts.begin(), texts.end(),
                                           [&firstLine](const QString& text) { return text.contains(firstLine); });
            QVERIFY2(found, qPrintable(name));
        });
        QVERIFY(boxes > 0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
