#include "dialogs/FileDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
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

}  // namespace

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
}

void FileDialog::showEvent(QShowEvent* event)
{
    LabelLists();
    const int gained = WidenSidebar() + WidenDetailColumns();
    // Only the size, and no wider than the screen: the dialog places itself over its parent when it
    // shows, after this.
    const QScreen* shown = screen();
    const int widest = shown ? shown->availableGeometry().width() : width() + gained;
    resize(std::min(width() + gained, widest), height());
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

// The places on the left ("Computer", the home folder) show their names whole; what the list gained.
int FileDialog::WidenSidebar()
{
    auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sidebar || !splitter || splitter->count() != 2) {
        return 0;
    }
    const int needed = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
        sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sidebar);
    QList<int> sizes = splitter->sizes();
    const int gained = std::max(needed - sizes[0], 0);
    sizes[0] += gained;
    splitter->setSizes(sizes);
    return gained;
}

// Only ever wider, so that columns the user widened before stay as they are; what the columns
// gained.
int FileDialog::WidenDetailColumns()
{
    auto* view = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) {
        return 0;
    }
    QHeaderView* header = view->header();
    const int textMargins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // The name column also holds the file's icon.
    const int iconWidth = view->iconSize().isValid() ? view->iconSize().width()
                                                     : view->style()->pixelMetric(QStyle::PM_SmallIconSize);
    const std::pair<int, QString> samples[] = {
        {kNameColumn, LongestProgramName()},
        {kSizeColumn, WidestSize()},
        {kTypeColumn, WidestType(view->fontMetrics())},
        {kDateColumn, WidestDate()},
    };
    int gained = 0;
    for (const auto& [column, sample] : samples) {
        const int extra = column == kNameColumn ? iconWidth + textMargins : 0;
        const int needed = std::max(header->sectionSizeHint(column),
                                    view->fontMetrics().horizontalAdvance(sample) + textMargins + extra +
                                        view->fontMetrics().averageCharWidth());
        const int current = header->sectionSize(column);
        if (needed > current) {
            header->resizeSection(column, needed);
            gained += needed - current;
        }
    }
    return gained;
}
