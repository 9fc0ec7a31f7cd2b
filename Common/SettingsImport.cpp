#include "SettingsImport.h"

#include "HDSCParams.h"
#include "HSameCodeParams.h"
#include "ImageMap.h"
#include "SettingsTransfer.h"

#include <algorithm>

namespace {

// The bytes of the DSC record (remaining count, then the MMSI) and of the six SAME codes.
constexpr int kDscRecordLength = ImageMap::kMmsi + HDSCParams::kMmsiNibbles / 2 - ImageMap::kDscRemaining;
constexpr int kSameCodesLength = HSameCodeParams::kCodeCount * ImageMap::kSameCodeLength;

void KeepBytes(const RadioImage& from, RadioImage& into, int offset, int count)
{
    std::copy_n(from.begin() + offset, count, into.begin() + offset);
}

}  // namespace

RadioImage ImportSettingsFrom(const RadioImage& document, const RadioImage& other, const HModelSettings& otherSettings)
{
    RadioImage merged = document;
    MergeForDownload(other, merged, otherSettings);
    KeepBytes(document, merged, ImageMap::kDscRemaining, kDscRecordLength);
    KeepBytes(document, merged, ImageMap::kSameCodes, kSameCodesLength);
    return merged;
}
