#include "dialogs/FileDialog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// The columns of the dialog's detail view.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Texts as wide as the widest the columns show: the file model writes sizes and dates this way.
QString WidestSize()
{
    return QLocale::system().formattedDataSize(qint64(999.9 * 1024 * 1024));
}

QString WidestDate()
{
    return QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
}

}  // namespace

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
}

void FileDialog::showEvent(QShowEvent* event)
{
    WidenDetailColumns();
    QFileDialog::showEvent(event);
}

// Only ever wider, so that columns the user widened before stay as they are; the dialog grows by
// what the columns gained.
void FileDialog::WidenDetailColumns()
{
    auto* view = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) {
        return;
    }
    QHeaderView* header = view->header();
    const int textMargins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    int gained = 0;
    for (const auto& [column, sample] : {std::pair{kSizeColumn, WidestSize()}, std::pair{kDateColumn, WidestDate()}}) {
        const int needed = std::max(header->sectionSizeHint(column),
                                    view->fontMetrics().horizontalAdvance(sample) + textMargins +
                                        view->fontMetrics().averageCharWidth());
        const int current = header->sectionSize(column);
        if (needed > current) {
            header->resizeSection(column, needed);
            gained += needed - current;
        }
    }
    // Only the size: the dialog places itself over its parent when it shows, after this.
    resize(width() + gained, height());
}
