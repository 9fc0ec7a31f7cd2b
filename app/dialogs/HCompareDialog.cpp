/*
 * Shows a Compare With result. The comparison is moved into m_comparison before the table that
 * reads it is built, which relies on the members' declaration order. The summary comes from
 * ComparisonSummary, and Copy as Text puts ListText on the clipboard. Close rejects the dialog,
 * which is its only way to end.
 */
#include "dialogs/HCompareDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/ComparisonTable.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

constexpr QSize kInitialSize{720, 460};

}  // namespace

HCompareDialog::HCompareDialog(const QString& documentName, const QString& otherFile, HImageComparison comparison,
                               QWidget* parent)
    : QDialog(parent),
      m_documentName(documentName),
      m_otherFile(otherFile),
      m_comparison(std::move(comparison)),
      m_table(new ComparisonTable(m_comparison, tr("This document"), tr("Other file"), this)),
      m_summary(new QLabel(this)),
      m_copy(new QPushButton(tr("&Copy as Text"), this))
{
    setWindowTitle(tr("Compare With"));
    SetHelpContext(this, HelpContextId::OfCommand(CommandId::FileCompareWith));
    auto* files = new QLabel(tr("This document: %1\nOther file: %2").arg(documentName, otherFile), this);
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setText(ComparisonSummary(m_comparison));
    m_summary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(ListText()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    // With nothing differing, only a minimum width is set, so the dialog keeps the natural height
    // of its words; otherwise it starts at kInitialSize.
    if (m_comparison.settings.empty())
        setMinimumWidth(kInitialSize.width() / 2);  // the words alone, at their own height
    else
        resize(kInitialSize);
}

QString HCompareDialog::ListText() const
{
    // The first element holds both names with a newline between them. Two differences would
    // therefore give four text lines, with a newline after the last.
    QStringList lines{tr("This document: %1\nOther file: %2").arg(m_documentName, m_otherFile)};
    for (const std::string& line : m_comparison.Lines())
        lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
