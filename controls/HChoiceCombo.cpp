#include "HChoiceCombo.h"

#include <QKeyEvent>

#include <algorithm>

HChoiceCombo::HChoiceCombo(QWidget* parent) : QComboBox(parent) {}

void HChoiceCombo::Attach(const HChoiceDesc& desc, const std::vector<HChoiceItem>& items)
{
    clear();
    switch (desc.kind) {
    case HChoiceKind::ExplicitItems:
        AttachExplicitItems(desc, items);
        break;
    case HChoiceKind::NumericRange:
        AttachNumericRange(desc);
        break;
    case HChoiceKind::ValueTextLists:
        AttachValueTextLists(desc);
        break;
    }
}

void HChoiceCombo::SelectValue(int value, int fallback)
{
    m_lastValue = value;
    int index = findData(value);
    if (index < 0)
        index = findData(fallback);
    setCurrentIndex(index);
}

int HChoiceCombo::GetValue() const
{
    return currentIndex() < 0 ? m_lastValue : currentData().toInt();
}

void HChoiceCombo::AttachValueTextLists(const HChoiceDesc&) {}

void HChoiceCombo::keyPressEvent(QKeyEvent* event)
{
    // An open list takes its keys itself, Enter closing it; a closed one opens on Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void HChoiceCombo::AttachExplicitItems(const HChoiceDesc& desc, const std::vector<HChoiceItem>& items)
{
    const std::size_t count = std::min<std::size_t>(std::max(desc.count, 0), items.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (items[i].enabled)
            addItem(QString::fromStdString(items[i].text), items[i].value);
    }
}

void HChoiceCombo::AttachNumericRange(const HChoiceDesc& desc)
{
    // The item data of a range entry is its position in the list; the numbers start after the
    // none label, if there is one.
    if (!desc.noneLabel.empty())
        addItem(QString::fromStdString(desc.noneLabel), 0);
    const QString unit = QString::fromStdString(desc.unit);
    for (int number = 0; count() < desc.count; ++number) {
        const long long shown = (static_cast<long long>(desc.start) + static_cast<long long>(desc.step) * number) / 10;
        addItem(QStringLiteral("%1  %2").arg(shown).arg(unit), count());
    }
}
