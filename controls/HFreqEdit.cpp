/*
 * The frequency box. It adds the label and channel-number filters, and it reads a decimal comma as
 * the point both for typed keys and in the committed text, so pasted text is covered too. A
 * numeric commit turns MHz into whole Hz, lowers the result to the raster through
 * ChannelEditRules, and converts it back to the stored unit for SetValue.
 */
#include "HFreqEdit.h"

#include "ChannelEditRules.h"
#include "CharacterFilter.h"
#include "EditAdjustment.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHzPerMegahertz = 1'000'000.0;

}  // namespace

HFreqEdit::HFreqEdit(QWidget* parent) : HCommitEdit(parent) {}

std::optional<QChar> HFreqEdit::FilterCharacter(QChar typed) const
{
    switch (GetFormat().filter) {
    case CharFilter::FrequencyLabel:
        return CharFilter::AcceptsFrequencyLabel(typed) ? std::optional<QChar>(typed) : std::nullopt;
    case CharFilter::ChannelNumber:
        return CharFilter::MapChannelNumber(typed);
    case CharFilter::DigitsPoint:
        // The comma is turned into a point before filter 7 sees it, since that filter refuses
        // commas.
        return HCommitEdit::FilterCharacter(CharFilter::DecimalCommaAsPoint(typed));
    default:
        return HCommitEdit::FilterCharacter(typed);
    }
}

double HFreqEdit::ReadNumber(const QString& shown) const
{
    QString withPoints = shown;
    // Pasted text skips the keystroke filter, so commas are replaced here as well.
    std::transform(withPoints.begin(), withPoints.end(), withPoints.begin(), CharFilter::DecimalCommaAsPoint);
    return HCommitEdit::ReadNumber(withPoints);
}

void HFreqEdit::CommitNumber(double shownMegahertz)
{
    // Whole Hz first (truncated), then down to the raster; the range clamp follows in SetValue.
    const double hz = std::clamp(std::trunc(shownMegahertz * kHzPerMegahertz), -9.0e18, 9.0e18);
    const long long onRaster = ChannelEditRules::FrequencyOnRaster(static_cast<long long>(hz));
    // The value is already whole Hz on the raster, so the exact conversion is used rather than the
    // truncating one.
    SetValue(EditAdjustment::ToStoredExact(static_cast<double>(onRaster) / kHzPerMegahertz, GetFormat()));
}
