/*
 * Paints a two-row header over the table's own sections. SetTexts stores both rows and repaints.
 * paintEvent walks the shown sections in visual order and paints each run of merging sections as
 * one styled cell per row. sizeHint asks for two rows of font height plus the style's header
 * margins.
 */
#include "views/TwoRowHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

TwoRowHeaderView::TwoRowHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void TwoRowHeaderView::SetTexts(const QStringList& topRow, const QStringList& bottomRow)
{
    m_rows[0] = topRow;
    m_rows[1] = bottomRow;
    // What a screen reader says as the column's heading, since the model's own would be its number.
    if (model()) {
        for (int section = 0; section < count(); ++section) {
            const QString heading = (Text(0, section) + u' ' + Text(1, section)).trimmed();
            model()->setHeaderData(section, orientation(), heading, Qt::AccessibleTextRole);
        }
    }
    viewport()->update();
}

QString TwoRowHeaderView::Text(int row, int section) const
{
    // An out-of-range row or section gives an empty string, so sections without text merge with
    // each other.
    return row >= 0 && row < 2 ? m_rows[row].value(section) : QString();
}

int TwoRowHeaderView::RowHeight() const
{
    return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

QSize TwoRowHeaderView::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), 2 * RowHeight()};
}

bool TwoRowHeaderView::MergesWithNext(int row, int section, int nextSection) const
{
    const bool sameText = Text(row, section) == Text(row, nextSection);
    // Example: top texts "TX","TX" with bottom texts "Freq","Power" give one top cell and two
    // bottom cells.
    return row == 0 ? sameText : sameText && MergesWithNext(0, section, nextSection);
}

void TwoRowHeaderView::paintEvent(QPaintEvent*)
{
    QList<int> shown;
    for (int visual = 0; visual < count(); ++visual) {
        if (!isSectionHidden(logicalIndex(visual))) {
            shown.append(logicalIndex(visual));
        }
    }
    QPainter painter(viewport());
    // Each row takes half the header's actual height rather than RowHeight, so the two rows always
    // fill it.
    const int rowHeight = height() / 2;
    for (int row = 0; row < 2; ++row) {
        qsizetype start = 0;
        while (start < shown.size()) {
            qsizetype end = start + 1;
            // Neighbours are compared among the shown sections only, so a hidden section between
            // two equal ones does not split them.
            while (end < shown.size() && MergesWithNext(row, shown[end - 1], shown[end])) {
                ++end;
            }
            const int left = sectionViewportPosition(shown[start]);
            const int right = sectionViewportPosition(shown[end - 1]) + sectionSize(shown[end - 1]);
            PaintCell(painter, QRect(left, row * rowHeight, right - left, rowHeight), Text(row, shown[start]));
            start = end;
        }
    }
}

void TwoRowHeaderView::PaintCell(QPainter& painter, const QRect& rect, const QString& text) const
{
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = rect;
    option.text = text;
    option.textAlignment = Qt::AlignCenter;
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}
