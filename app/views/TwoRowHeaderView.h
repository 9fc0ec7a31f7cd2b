#pragma once

#include <QHeaderView>
#include <QStringList>

// A horizontal header of two rows. Equal neighbouring cells of the first row merge into one; a
// cell of the second row merges with its neighbour only where the cells above them merged and its
// text is equal too.
class TwoRowHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit TwoRowHeaderView(QWidget* parent = nullptr);

    void SetTexts(const QStringList& topRow, const QStringList& bottomRow);
    QString Text(int row, int section) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int RowHeight() const;
    bool MergesWithNext(int row, int section, int nextSection) const;
    void PaintCell(QPainter& painter, const QRect& rect, const QString& text) const;

    QStringList m_rows[2];
};
