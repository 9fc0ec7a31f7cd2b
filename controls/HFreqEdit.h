#pragma once

#include "HCommitEdit.h"

// The frequency and channel number box: a numeric commit lowers the typed frequency to the
// 25 kHz raster before it is stored; knows the filters 9 (frequency labels) and 10 (channel
// numbers) besides 7. A decimal comma counts as the decimal point, typed or pasted.
class HFreqEdit : public HCommitEdit {
    Q_OBJECT
public:
    explicit HFreqEdit(QWidget* parent = nullptr);

protected:
    std::optional<QChar> FilterCharacter(QChar typed) const override;
    double ReadNumber(const QString& shown) const override;
    void CommitNumber(double shownMegahertz) override;
};
