/*
 * Shows what a document-wide change would do before it is made. The constructor moves the Content
 * into m_content first, and the later member initialisers build from it: the comparison table from
 * changes, the note table from notes, and the summary from both. For that to work, m_content must
 * stay declared ahead of those widgets. The dialog only accepts or rejects; making the change is
 * left to whoever opened it.
 */
#include "dialogs/HChangePreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "TranslatedText.h"
#include "dialogs/ComparisonTable.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

// The starting size in pixels. The layout gives the change table twice the stretch of the note
// table.
constexpr QSize kInitialSize{760, 520};

// The note table's columns in display order; kNoteColumnCount also sizes the table.
enum NoteColumn { kLineColumn, kRowColumn, kColumnColumn, kCellColumn, kOutcomeColumn, kNoteColumnCount };

// The note's translated reason, led by its outcome. For example, a note that is not refused and
// has takenAs "Low" reads "Taken as Low: " followed by the reason.
QString Outcome(const SheetNote& note)
{
    const QString reason = TranslatedText(note.reason);
    if (note.refused)
        return HChangePreviewDialog::tr("Refused: %1").arg(reason);
    return HChangePreviewDialog::tr("Taken as %1: %2").arg(QString::fromStdString(note.takenAs), reason);
}

}  // namespace

HChangePreviewDialog::HChangePreviewDialog(Content content, QWidget* parent)
    : QDialog(parent),
      m_content(std::move(content)),
      m_changeTable(new ComparisonTable(m_content.changes, tr("This document"), tr("After the change"), this)),
      m_noteTable(BuildNoteTable()),
      m_summary(new QLabel(SummaryText(), this)),
      m_apply(new QPushButton(tr("&Apply"), this))
{
    setWindowTitle(m_content.title);
    SetHelpContext(this, HelpContextId::OfCommand(CommandId::FileImportChannels));
    auto* source = new QLabel(tr("From: %1").arg(m_content.source), this);
    source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setWordWrap(true);
    auto* remark = new QLabel(m_content.remark, this);
    remark->setWordWrap(true);
    remark->setVisible(!m_content.remark.isEmpty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(m_apply, QDialogButtonBox::AcceptRole);
    m_apply->setDefault(true);
    // Apply stays off when no setting would change, even if there are notes: cells that are only
    // refused or adjusted give nothing to apply.
    m_apply->setEnabled(!m_content.changes.settings.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addWidget(m_changeTable, 2);
    layout->addWidget(m_summary);
    layout->addWidget(m_noteTable, 1);
    layout->addWidget(remark);
    layout->addWidget(buttons);
    // The fixed starting size is set after the layout is filled, so the layout does not shrink it
    // back.
    resize(kInitialSize);
}

// Runs inside the initialiser list before m_summary and m_apply exist, so it reads only m_content.
// It fills one row per note, in note order.
QTableWidget* HChangePreviewDialog::BuildNoteTable()
{
    auto* table = new QTableWidget(static_cast<int>(m_content.notes.size()), kNoteColumnCount, this);
    table->setAccessibleName(tr("Refused and adjusted cells"));
    table->setHorizontalHeaderLabels(
        {tr("Line"), tr("Channel or setting"), tr("Column"), tr("Cell"), tr("What happens")});
    int row = 0;
    for (const SheetNote& note : m_content.notes) {
        table->setItem(row, kLineColumn, ReadingItem(QString::number(note.line)));
        table->setItem(row, kRowColumn, ReadingItem(QString::fromStdString(note.row)));
        table->setItem(row, kColumnColumn, ReadingItem(QString::fromStdString(note.column)));
        table->setItem(row, kCellColumn, ReadingItem(QString::fromStdString(note.cell)));
        table->setItem(row, kOutcomeColumn, ReadingItem(Outcome(note)));
        ++row;
    }
    MakeReadingTable(*table);
    QHeaderView* header = table->horizontalHeader();
    // The first four columns fit their contents, and "What happens" takes the remaining width.
    for (const int column : {kLineColumn, kRowColumn, kColumnColumn, kCellColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kOutcomeColumn, QHeaderView::Stretch);
    // The line column is hidden when the notes do not come from a file, as with the clipboard or
    // the grid. The whole table is hidden when there are no notes.
    table->setColumnHidden(kLineColumn, !m_content.fromFile);
    table->setVisible(!m_content.notes.empty());
    return table;
}

// What the lists hold, and what Apply does with it.
QString HChangePreviewDialog::SummaryText() const
{
    // Builds up to three lines. For example, 3 changes and 2 notes, one of them refused, give "3
    // settings… would change", "2 cells below are not taken…", and the line about leaving refused
    // cells out.
    QStringList lines;
    const int changes = static_cast<int>(m_content.changes.settings.size());
    if (changes == 0)
        lines << tr("Nothing in this document would change.");
    else if (changes == 1)
        lines << tr("1 setting of this document would change as listed; Edit > Undo takes the change back.");
    else
        lines << tr("%1 settings of this document would change as listed; Edit > Undo takes the change back.")
                     .arg(changes);
    const int notes = static_cast<int>(m_content.notes.size());
    int refused = 0;
    for (const SheetNote& note : m_content.notes)
        refused += note.refused ? 1 : 0;
    // With no notes there is no note line at all.
    if (notes == 1)
        lines << tr("1 cell below is not taken as it stands.");
    else if (notes > 1)
        lines << tr("%1 cells below are not taken as they stand.").arg(notes);
    // Notes that were only adjusted, with none refused, do not add this line.
    if (refused != 0)
        lines << tr("Apply changes what can be taken and leaves the refused cells out.");
    return lines.join(QLatin1Char('\n'));
}
