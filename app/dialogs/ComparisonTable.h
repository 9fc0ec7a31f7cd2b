#pragma once

#include <QString>
#include <QTableWidget>

#include "ImageComparison.h"

// The table of File > Compare With: one row per setting that differs, with its place and name and
// its value in each of two images. The preview of a change of the whole document shows its
// differences in the same table. With nothing to list, the table hides itself and leaves the
// words of ComparisonSummary to say so.
class ComparisonTable : public QTableWidget {
    Q_OBJECT

public:
    ComparisonTable(const HImageComparison& comparison, const QString& firstHeading, const QString& secondHeading,
                    QWidget* parent = nullptr);
};

// A table for reading: whole rows selected, nothing edited, no row numbers, no line breaks in a cell,
// and Tab going on to the dialog's buttons.
void MakeReadingTable(QTableWidget& table);
// A cell of such a table: selectable, not editable.
QTableWidgetItem* ReadingItem(const QString& text);

// "1 setting differs.", "3 settings differ." or "The two hold the same settings.", and the line about
// the bytes that no setting covers, when there are such.
QString ComparisonSummary(const HImageComparison& comparison);
