#include "dialogs/FileDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

#include "BackupNames.h"
#include "RadioImage.h"

namespace {

// The columns of the dialog's detail view.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The longest name the program itself gives a settings file: a backup's.
QString LongestProgramName()
{
    std::tm time{};
    return QString::fromStdString(BackupFileName(time, kProductType62A, BackupKind::DocumentBeforeUpload));
}

// The type a settings file shows (the system's name for it, "unknown" where it has none), or a
// folder's, whichever is wider.
QString WidestType(const QFontMetrics& metrics)
{
    const QString settingsFile = QFileIconProvider().type(QFileInfo(QStringLiteral("settings.vlm")));
    const QString folder = QFileIconProvider().type(QFileInfo(QDir::rootPath()));
    return metrics.horizontalAdvance(settingsFile) >= metrics.horizontalAdvance(folder) ? settingsFile : folder;
}

// Texts as wide as the widest the columns show: the file model writes sizes and dates this way.
QString WidestSize()
{
    return QLocale::system().formattedDataSize(qint64(999.9 * 1024 * 1024));
}

QString WidestDate()
{
    return QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
}

// The widest text `column` shows.
QString ColumnSample(int column, const QFontMetrics& metrics)
{
    switch (column) {
    case kNameColumn:
        return LongestProgramName();
    case kSizeColumn:
        return WidestSize();
    case kTypeColumn:
        return WidestType(metrics);
    default:
        return WidestDate();
    }
}

int NeededColumnWidth(const QTreeView& view, int column)
{
    const int textMargins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    // The name column also holds the file's icon.
    const int iconWidth = view.iconSize().isValid() ? view.iconSize().width()
                                                    : view.style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int extra = column == kNameColumn ? iconWidth + textMargins : 0;
    const QFontMetrics metrics = view.fontMetrics();
    return std::max(view.header()->sectionSizeHint(column),
                    metrics.horizontalAdvance(ColumnSample(column, metrics)) + textMargins + extra +
                        metrics.averageCharWidth());
}

}  // namespace

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
}

void FileDialog::showEvent(QShowEvent* event)
{
    LabelLists();
    // The splitter and the list take their sizes from the layout; widen within those.
    if (layout()) {
        layout()->activate();
    }
    WidenSidebar();
    if (QTreeView* view = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        WidenDetailColumns(*view);
        FitDetailColumns(*view);
    }
    QFileDialog::showEvent(event);
}

// Qt's own dialog leaves these labels without their lists, so a screen reader would name each list
// by its entry alone.
void FileDialog::LabelLists()
{
    for (const auto& [labelName, listName] :
         {std::pair{"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}}) {
        auto* label = findChild<QLabel*>(QLatin1String(labelName));
        auto* list = findChild<QWidget*>(QLatin1String(listName));
        if (label && list && !label->buddy())
            label->setBuddy(list);
    }
}

// The places on the left ("Computer", the home folder) show their names whole.
void FileDialog::WidenSidebar()
{
    auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sidebar || !splitter || splitter->count() != 2) {
        return;
    }
    const int needed = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
        sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sidebar);
    QList<int> sizes = splitter->sizes();
    const int gained = std::max(needed - sizes[0], 0);
    sizes[0] += gained;
    sizes[1] -= gained;
    splitter->setSizes(sizes);
}

// Only ever wider, so that columns the user widened before stay as they are.
void FileDialog::WidenDetailColumns(QTreeView& view)
{
    for (int column : {kNameColumn, kSizeColumn, kTypeColumn, kDateColumn}) {
        const int needed = NeededColumnWidth(view, column);
        if (needed > view.header()->sectionSize(column)) {
            view.header()->resizeSection(column, needed);
        }
    }
}

// The dialog grows until the columns stand side by side without scrolling, but no wider than the
// screen; there the name column gives up what it has beyond its own needs. Only the size: the
// dialog places itself over its parent when it shows, after this.
void FileDialog::FitDetailColumns(QTreeView& view)
{
    QHeaderView* header = view.header();
    const int scrollBar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    const int shortfall = header->length() + 2 * view.frameWidth() + scrollBar - view.width();
    const int wanted = width() + std::max(shortfall, 0);
    const QScreen* shown = screen();
    const int granted = shown ? std::min(wanted, shown->availableGeometry().width()) : wanted;
    resize(granted, height());
    const int nameWidth = header->sectionSize(kNameColumn);
    const int spare = std::max(nameWidth - NeededColumnWidth(view, kNameColumn), 0);
    header->resizeSection(kNameColumn, nameWidth - std::min(wanted - granted, spare));
}
