#pragma once

#include "HValueEdit.h"

// An HValueEdit that also commits when the focus leaves it (a popup that holds the focus while it
// is open does not count), and knows filter 7 (digits and ".").
class HCommitEdit : public HValueEdit {
    Q_OBJECT
public:
    explicit HCommitEdit(QWidget* parent = nullptr);

protected:
    std::optional<QChar> FilterCharacter(QChar typed) const override;
    void focusOutEvent(QFocusEvent* event) override;
};
