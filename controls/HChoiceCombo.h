#pragma once

#include "HChoiceDesc.h"

#include <QComboBox>

#include <vector>

// A drop-down list filled from a choice description of a parameter object; every entry carries
// the value it stands for as its item data. Enter opens and closes the list.
class HChoiceCombo : public QComboBox {
    Q_OBJECT
public:
    explicit HChoiceCombo(QWidget* parent = nullptr);

    // Empties the list and fills it with the description's entries (ChoiceEntries); value lists
    // need an HValueListCombo and leave this list empty.
    void Attach(const HChoiceDesc& desc, const std::vector<HChoiceItem>& items);

    // Selects the first entry of value, else the first of fallback, else no entry.
    void SelectValue(int value, int fallback);
    // The value of the selected entry; with no entry selected, the value last asked for.
    int GetValue() const;

protected:
    virtual bool TakesValueTextLists() const { return false; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_lastValue = 0;
};
