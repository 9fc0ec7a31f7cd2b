#include "HValueListCombo.h"

HValueListCombo::HValueListCombo(QWidget* parent) : HChoiceCombo(parent) {}

void HValueListCombo::AttachValueTextLists(const HChoiceDesc& desc)
{
    if (!desc.noneLabel.empty())
        addItem(QString::fromStdString(desc.noneLabel), desc.noneValue);
    const QString unit = QString::fromStdString(desc.unit);
    for (std::size_t i = 0; i < desc.values.size(); ++i) {
        if (desc.values[i] == desc.excludedValue)
            continue;
        const QString text = i < desc.texts.size() ? QString::fromStdString(desc.texts[i]) : QString();
        addItem(QStringLiteral("%1  %2").arg(text, unit), desc.values[i]);
    }
}
