/*
 * A combo box whose entries carry their values as item data. Attach fills it, and SelectValue and
 * GetValue work by that data; m_lastValue keeps a requested value that has no entry.
 */
#include "HChoiceCombo.h"

#include <QKeyEvent>

#include "ChoiceEntries.h"
#include "TranslatedText.h"

HChoiceCombo::HChoiceCombo(QWidget* parent) : QComboBox(parent) {}

void HChoiceCombo::Attach(const HChoiceDesc& desc, const std::vector<HChoiceItem>& items)
{
    clear();
    // Subclasses that override TakesValueTextLists take such lists; the base class leaves the box
    // empty.
    if (desc.kind == HChoiceKind::ValueTextLists && !TakesValueTextLists())
        return;
    for (const HChoiceItem& entry : ChoiceEntries(desc, items))
        addItem(TranslatedText("Choices", entry.text), entry.value);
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
    // A value with no matching entry is returned as asked for, so it survives a round trip through
    // the box.
    return currentIndex() < 0 ? m_lastValue : currentData().toInt();
}

void HChoiceCombo::keyPressEvent(QKeyEvent* event)
{
    // An open list takes its keys itself, Enter closing it; a closed one opens on Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter reaches here only while the list is closed; an open popup handles its own keys.
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
