/*
 * Implements the channel entry that marine and EXP tables share: integer fields plus a name and a
 * display text. A field map tells the shared code which field number plays each role. Each image
 * region has its own decode and encode pair: record fields, duplex, scan memory, aux nibble and
 * name. On decode, duplex is masked by the duplex permission and scan memory by the enable. On
 * encode, the display code is rebuilt from the display text, and EXP entries refresh their copied
 * enable and power fields.
 */
#include "HChannelEntry.h"

#include "ChannelTexts.h"
#include "HChannelParams.h"
#include "ImageMap.h"

#include <algorithm>
#include <cctype>

namespace {

// Marine field numbers for each role; the final false marks the record as not EXP, so no copies
// are kept.
constexpr HChannelFieldMap kChannelFieldMap{
    ChannelField::Enable,      ChannelField::TxPower,     ChannelField::DuplexPermission,
    ChannelField::DisplayCode, ChannelField::TxFrequency, ChannelField::RxFrequency,
    ChannelField::Duplex,      ChannelField::ScanMemory,  ChannelField::AuxNibble,
    ChannelField::NameLength,  ChannelField::Count,       false,
};

// EXP field numbers; the final true turns on the copied enable and power fields and the EXP
// display-code conversion.
constexpr HChannelFieldMap kExpChannelFieldMap{
    ExpChannelField::Enable,      ExpChannelField::TxPower,     ExpChannelField::DuplexPermission,
    ExpChannelField::DisplayCode, ExpChannelField::TxFrequency, ExpChannelField::RxFrequency,
    ExpChannelField::Duplex,      ExpChannelField::ScanMemory,  ExpChannelField::AuxNibble,
    ExpChannelField::NameLength,  ExpChannelField::Count,       true,
};

// Trims only the end, so "16A  " reads "16A" and leading spaces stay.
std::string WithoutTrailingSpace(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

}  // namespace

HChannelEntry::HChannelEntry() : HChannelEntryBase(kChannelFieldMap) {}

HExpChannelEntry::HExpChannelEntry() : HChannelEntryBase(kExpChannelFieldMap) {}

int HChannelEntryBase::GetOwnerEnabledCount() const
{
    // -1 stands for an entry that has no owning table.
    return m_owner != nullptr ? m_owner->GetEnabledCount() : -1;
}

int HChannelEntryBase::GetField(int field) const
{
    // A field outside 0..count-1 reads -1.
    if (field < 0 || field >= m_map->count) {
        return -1;
    }
    return m_fields[static_cast<std::size_t>(field)];
}

int HChannelEntryBase::SetField(int field, int value)
{
    // Out-of-range fields are ignored, and the field number is returned either way, so the result
    // does not show whether anything was written.
    if (field >= 0 && field < m_map->count) {
        m_fields[static_cast<std::size_t>(field)] = value;
    }
    return field;
}

std::string HChannelEntryBase::GetText(int which) const
{
    switch (which) {
    case kTextName:
        return m_name;
    case kTextDisplay:
        return m_displayText;
    default:
        return {};
    }
}

void HChannelEntryBase::SetText(std::string_view text, int which)
{
    if (which == kTextName) {
        m_name = text;
    } else if (which == kTextDisplay) {
        m_displayText = text;
    }
}

bool HChannelEntryBase::IsEnabled() const
{
    // Only the value 1 counts as enabled; any other value, -1 included, does not.
    return GetField(m_map->enable) == 1;
}

void HChannelEntryBase::SetTxPower(int power)
{
    SetField(m_map->txPower, power);
    // EXP entries keep their power copies in step with every power change.
    CopyIntoExpPositions();
}

bool HChannelEntryBase::IsDuplexPermitted() const
{
    return GetField(m_map->duplexPermission) == 1;
}

bool HChannelEntryBase::IsDuplex() const
{
    return GetField(m_map->duplex) == 1;
}

void HChannelEntryBase::LoadDefaults(const HFieldDesc* table, int index)
{
    m_index = index;
    for (int field = 0; field < m_map->count; ++field) {
        // The table must hold at least count descriptors, one per field. Only the name is cleared;
        // the display text keeps its value.
        SetField(field, table[field].defaultValue);
    }
    m_name.clear();
}

void HChannelEntryBase::DecodeRecord(const HChannelFieldAccessor& accessor)
{
    // Covers fields 0 through the RX frequency's number inclusive, so the record's own fields must
    // carry the lowest numbers; duplex, scan and the rest come from other regions.
    for (int field = 0; field <= m_map->rxFrequency; ++field) {
        SetField(field, accessor.GetValue(field));
    }
    // The text is derived from the decoded code, and EncodeRecord derives the code back from the
    // text, so it is an edit of the text that reaches the image.
    m_displayText = DisplayCodeToText(GetField(m_map->displayCode));
}

void HChannelEntryBase::EncodeRecord(HChannelFieldAccessor& accessor)
{
    SetField(m_map->displayCode, DisplayTextToCode(m_displayText, m_map->expRecord));
    // The copies sit among the record's fields, so they are refreshed before the write.
    CopyIntoExpPositions();
    for (int field = 0; field <= m_map->rxFrequency; ++field) {
        accessor.SetValue(field, GetField(field));
    }
}

void HChannelEntryBase::CopyIntoExpPositions()
{
    if (!m_map->expRecord) {
        return;
    }
    // EXP records store the enable three times, once per marine group, and the power twice; each
    // copy takes the main value.
    const int enable = GetField(ExpChannelField::Enable);
    for (const int copy :
         {ExpChannelField::UsaEnableCopy, ExpChannelField::IntlEnableCopy, ExpChannelField::CanadaEnableCopy}) {
        SetField(copy, enable);
    }
    const int power = GetField(ExpChannelField::TxPower);
    for (const int copy : {ExpChannelField::IntlPowerCopy, ExpChannelField::UsaPowerCopy}) {
        SetField(copy, power);
    }
}

void HChannelEntryBase::DecodeDuplex(const HChannelFieldAccessor& accessor)
{
    // A stored duplex counts only where duplex is permitted: a stored 1 with permission 0 reads 0.
    SetField(m_map->duplex, accessor.GetValue(m_map->duplex) & GetField(m_map->duplexPermission));
}

void HChannelEntryBase::EncodeDuplex(HChannelFieldAccessor& accessor) const
{
    accessor.SetValue(m_map->duplex, GetField(m_map->duplex) & GetField(m_map->duplexPermission));
}

void HChannelEntryBase::DecodeScanMemory(const HChannelFieldAccessor& accessor)
{
    // A disabled channel's scan memory reads 0 whatever the image holds, so the record, which
    // holds the enable, has to be decoded first.
    SetField(m_map->scanMemory, accessor.GetValue(m_map->scanMemory) & GetField(m_map->enable));
}

void HChannelEntryBase::EncodeScanMemory(HChannelFieldAccessor& accessor) const
{
    // Written as held, without the enable mask that decoding applies.
    accessor.SetValue(m_map->scanMemory, GetField(m_map->scanMemory));
}

void HChannelEntryBase::DecodeAuxNibble(const HChannelFieldAccessor& accessor)
{
    SetField(m_map->auxNibble, accessor.GetValue(m_map->auxNibble));
}

void HChannelEntryBase::EncodeAuxNibble(HChannelFieldAccessor& accessor) const
{
    accessor.SetValue(m_map->auxNibble, GetField(m_map->auxNibble));
}

void HChannelEntryBase::DecodeName(const HChannelFieldAccessor& accessor)
{
    // The name string sits under field number count, one past the last numbered field.
    m_name = WithoutTrailingSpace(accessor.GetString(m_map->count));
    SetField(m_map->nameLength, accessor.GetValue(m_map->nameLength));
}

void HChannelEntryBase::EncodeName(HChannelFieldAccessor& accessor) const
{
    // The length byte counts what the record can hold, so it never claims more than is stored.
    const int storedLength = std::min(static_cast<int>(m_name.size()), ImageMap::kNameLength);
    accessor.SetValue(m_map->nameLength, storedLength);
    accessor.SetString(m_map->count, m_name);
}
