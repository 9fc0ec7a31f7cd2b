#include "dialogs/HCompareDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

constexpr QSize kInitialSize{720, 460};

enum Column { kSettingColumn, kDocumentColumn, kOtherColumn, kColumnCount };

QTableWidgetItem* ReadOnlyItem(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

HCompareDialog::HCompareDialog(const QString& documentName, const QString& otherFile, HImageComparison comparison,
                               QWidget* parent)
    : QDialog(parent),
      m_documentName(documentName),
      m_otherFile(otherFile),
      m_comparison(std::move(comparison)),
      m_table(new QTableWidget(this)),
      m_summary(new QLabel(this)),
      m_copy(new QPushButton(QStringLiteral("&Copy as Text"), this))
{
    setWindowTitle(QStringLiteral("Compare With"));
    SetHelpContext(this, HelpContextId::OfCommand(CommandId::FileCompareWith));
    auto* files = new QLabel(QStringLiteral("This document: %1\nOther file: %2").arg(documentName, otherFile), this);
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FillTable();
    m_summary->setText(SummaryText());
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
    if (m_comparison.settings.empty())
        setMinimumWidth(kInitialSize.width() / 2);  // the words alone, at their own height
    else
        resize(kInitialSize);
}

void HCompareDialog::FillTable()
{
    m_table->setColumnCount(kColumnCount);
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Setting"), QStringLiteral("This document"), QStringLiteral("Other file")});
    m_table->setRowCount(static_cast<int>(m_comparison.settings.size()));
    int row = 0;
    for (const HSettingDifference& difference : m_comparison.settings) {
        m_table->setItem(row, kSettingColumn, ReadOnlyItem(difference.Setting()));
        m_table->setItem(row, kDocumentColumn, ReadOnlyItem(difference.first));
        m_table->setItem(row, kOtherColumn, ReadOnlyItem(difference.second));
        ++row;
    }
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setTabKeyNavigation(false);  // Tab goes on to the buttons
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(kSettingColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kDocumentColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kOtherColumn, QHeaderView::Stretch);
    // With nothing to list, the words below say so.
    m_table->setVisible(!m_comparison.settings.empty());
}

QString HCompareDialog::SummaryText() const
{
    QStringList lines;
    if (m_comparison.settings.empty())
        lines << QStringLiteral("The two hold the same settings.");
    else if (m_comparison.settings.size() == 1)
        lines << QStringLiteral("1 setting differs.");
    else
        lines << QStringLiteral("%1 settings differ.").arg(m_comparison.settings.size());
    if (m_comparison.uncoveredBytes != 0)
        lines << QString::fromStdString(m_comparison.UncoveredLine()) + QLatin1Char('.');
    return lines.join(QLatin1Char('\n'));
}

QString HCompareDialog::ListText() const
{
    QStringList lines{QStringLiteral("This document: ") + m_documentName, QStringLiteral("Other file: ") + m_otherFile};
    for (const std::string& line : m_comparison.Lines())
        lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
