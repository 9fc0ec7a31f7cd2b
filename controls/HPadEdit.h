#pragma once

#include "HCommitEdit.h"

// An HCommitEdit whose text commit fills the text up to the maximum length with "0" at its end
// (the ATIS code: 12345 becomes 1234500000).
class HPadEdit : public HCommitEdit {
    Q_OBJECT
public:
    explicit HPadEdit(QWidget* parent = nullptr);

protected:
    void CommitText(const QString& shown) override;
};
