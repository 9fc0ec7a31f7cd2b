/*
 * Builds a read-only three-column table from an HImageComparison, with one row per entry of its
 * settings list: the setting's shown name beside its two values, each passed through
 * TranslatedText. Two free helpers give the table its read-only look and its cells, and the
 * constructor uses both. ComparisonSummary turns the same comparison into a count line, plus a
 * line about uncovered bytes when there are any.
 */
#include "dialogs/ComparisonTable.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "TranslatedText.h"

namespace {

enum Column { kSettingColumn, kFirstColumn, kSecondColumn, kColumnCount };

}  // namespace

void MakeReadingTable(QTableWidget& table)
{
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setWordWrap(false);
    table.setTabKeyNavigation(false);
}

QTableWidgetItem* ReadingItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

ComparisonTable::ComparisonTable(const HImageComparison& comparison, const QString& firstHeading,
                                 const QString& secondHeading, QWidget* parent)
    : QTableWidget(parent)
{
    setAccessibleName(tr("Differences"));
    setColumnCount(kColumnCount);
    setHorizontalHeaderLabels({tr("Setting"), firstHeading, secondHeading});
    // Rows are sized up front so that setItem can fill them by index. An empty list gives zero
    // rows, and the table then hides itself.
    setRowCount(static_cast<int>(comparison.settings.size()));
    int row = 0;
    for (const HSettingDifference& difference : comparison.settings) {
        setItem(row, kSettingColumn, ReadingItem(TranslatedText(difference.ShownSetting())));
        // Values are looked up in the "Choices" context, while the setting name is translated
        // without one.
        setItem(row, kFirstColumn, ReadingItem(TranslatedText("Choices", difference.first)));
        setItem(row, kSecondColumn, ReadingItem(TranslatedText("Choices", difference.second)));
        ++row;
    }
    MakeReadingTable(*this);
    // The setting column fits its text, and the two value columns share whatever width is left.
    horizontalHeader()->setSectionResizeMode(kSettingColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(kFirstColumn, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(kSecondColumn, QHeaderView::Stretch);
    setVisible(!comparison.settings.empty());
}

QString ComparisonSummary(const HImageComparison& comparison)
{
    QStringList lines;
    // Singular and plural have whole sentences of their own so that each translates as a unit.
    // Example: three differences give "3 settings differ."
    if (comparison.settings.empty())
        lines << QCoreApplication::translate("ComparisonTable", "The two hold the same settings.");
    else if (comparison.settings.size() == 1)
        lines << QCoreApplication::translate("ComparisonTable", "1 setting differs.");
    else
        lines << QCoreApplication::translate("ComparisonTable", "%1 settings differ.").arg(comparison.settings.size());
    // The uncovered-bytes line is added only when that count is nonzero, and it ends with a full
    // stop.
    if (comparison.uncoveredBytes != 0)
        lines << TranslatedText(comparison.UncoveredLine()) + QLatin1Char('.');
    return lines.join(QLatin1Char('\n'));
}
