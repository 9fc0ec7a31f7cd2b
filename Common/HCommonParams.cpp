/*
 * Holds four common settings in one fixed descriptor table and decodes and encodes them through
 * HFieldValues. The choice list for the scan resume time and the shared OFF/ON items are built
 * once in the constructor; Decode and Encode only touch the field values.
 */
#include "HCommonParams.h"

#include "ImageMap.h"
#include "ShownText.h"

namespace {

// The scan resume time and the current group share one byte: the resume time in bits 2-3 and the
// current group in bits 0-1.
constexpr std::array<HFieldDesc, HCommonParams::kFieldCount> kCommonFields{{
    {.byteOffset = ImageMap::kCurrentGroup, .bitOffset = 2, .width = 2, .defaultValue = 1},  // scan resume time
    {.byteOffset = ImageMap::kCommonFlag, .bitOffset = 5, .width = 1, .defaultValue = 1},
    {.byteOffset = ImageMap::kCommonValue, .bitOffset = 0, .width = 3, .defaultValue = 2},
    {.byteOffset = ImageMap::kCurrentGroup, .bitOffset = 0, .width = 2, .defaultValue = 0},
}};

// The list shows (start + step * i) / 10 for entry i after "OFF": 1, 2 and 3 seconds.
HChoiceDesc ScanResumeChoices()
{
    HChoiceDesc desc;
    desc.kind = HChoiceKind::NumericRange;
    // The four entries match the field's values 0..3, "OFF" taking value 0.
    desc.count = 4;
    desc.noneLabel = VELMOR_TEXT("Choices", "OFF");
    desc.start = 10;
    desc.step = 10;
    desc.unit = "secs";
    return desc;
}

}  // namespace

HCommonParams::HCommonParams()
    : m_values(kCommonFields), m_scanResumeChoices(ScanResumeChoices()), m_choiceItems(OffOnChoiceItems())
{
}

void HCommonParams::Decode(const RadioImage& image)
{
    m_values.Decode(image);
}

void HCommonParams::Encode(RadioImage& image) const
{
    m_values.Encode(image);
}
