/*
 * Drives each channel table's decode and encode over the image areas of its group, then derives
 * the texts and report line from its entries. Each area is one AreaPass; ForEachItem positions a
 * single accessor on every channel's record or bit item and hands the entry to the pass's decode
 * or encode function. Decode runs the record pass alone, then applies the enable fallback, then
 * runs the remaining passes. Encode first calls PrepareEncode, which may choose a current channel,
 * writes every pass, and finally writes that channel index into the radio state. The text getters
 * route through EntryAt, whose null result for a bad index becomes an empty text.
 */
#include "HChannelParams.h"

#include "ChannelTexts.h"
#include "HChannelFieldAccessor.h"
#include "ImageMap.h"
#include "StringFormat.h"

#include <algorithm>
#include <array>

namespace {

// A nibble item spans four bits, so channel i's item starts at bit 4 * i of its area.
constexpr int kNibbleBits = 4;

// The radio's own state: its current channel group and its current channel within that group.
constexpr int kCurrentGroupDesc = 0;
constexpr int kCurrentChannelIndexDesc = 1;
// Read by Initialize for defaults, by IsCurrentGroup for the group and written by Encode for the
// channel index only.
constexpr std::array<HFieldDesc, 2> kRadioStateDescs{{
    {.byteOffset = ImageMap::kCurrentGroup, .bitOffset = 0, .width = 2, .defaultValue = 4, .readOnly = 1},
    {.byteOffset = ImageMap::kCurrentChannel, .bitOffset = 0, .width = 8, .defaultValue = kNoSelectedChannel},
}};

using Entry = HChannelEntryBase;
using Accessor = HChannelFieldAccessor;

// One image area of a group: where it starts, how its per-channel items repeat, and how an entry
// reads and writes its item there.
struct AreaPass {
    int start;
    int strideBytes;  // records; 0 for bit items
    int strideBits;   // bit items; 0 for records
    void (*decode)(Entry&, const Accessor&);
    void (*encode)(Entry&, Accessor&);
};

// In the order the passes run: the records first, since the scan memory depends on the enables.
std::array<AreaPass, 5> AreaPasses(const HChannelTableLayout& layout)
{
    // The lambdas capture nothing, so they convert to AreaPass's plain function pointers. Decode
    // relies on the record pass being first in this array.
    return {{
        {layout.recordStart, ImageMap::kChannelRecordSize, 0, [](Entry& e, const Accessor& a) { e.DecodeRecord(a); },
         [](Entry& e, Accessor& a) { e.EncodeRecord(a); }},
        {layout.duplexStart, 0, 1, [](Entry& e, const Accessor& a) { e.DecodeDuplex(a); },
         [](Entry& e, Accessor& a) { e.EncodeDuplex(a); }},
        {layout.scanStart, 0, 1, [](Entry& e, const Accessor& a) { e.DecodeScanMemory(a); },
         [](Entry& e, Accessor& a) { e.EncodeScanMemory(a); }},
        {layout.nibbleStart, 0, kNibbleBits, [](Entry& e, const Accessor& a) { e.DecodeAuxNibble(a); },
         [](Entry& e, Accessor& a) { e.EncodeAuxNibble(a); }},
        {layout.nameStart, ImageMap::kNameRecordSize, 0, [](Entry& e, const Accessor& a) { e.DecodeName(a); },
         [](Entry& e, Accessor& a) { e.EncodeName(a); }},
    }};
}

// Positions the accessor on each channel's record or item of the pass's area in turn.
template<class Visit> void ForEachItem(HChannelParams& table, Accessor& accessor, const AreaPass& pass, Visit visit)
{
    // The entries keep whatever values they had for this area, e.g. their defaults, when the group
    // lacks it.
    if (pass.start == HChannelTableLayout::kNoArea) {
        return;
    }
    accessor.SetStart(pass.start);
    // The stride kind is set once for the whole area; it also decides below whether a channel is
    // selected as a whole record or as a bit item.
    if (pass.strideBytes != 0) {
        accessor.SetStrideBytes(pass.strideBytes);
    } else {
        accessor.SetStrideBits(pass.strideBits);
    }
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        if (pass.strideBytes != 0) {
            accessor.SelectRecord(i);
        } else {
            accessor.SelectBitItem(i);
        }
        visit(*table.GetEntryBase(i));
    }
}

// The text an entry gives, or an empty text for an index outside the table.
template<class Format> std::string TextOf(const Entry* entry, Format format)
{
    return entry != nullptr ? format(*entry) : std::string();
}

}  // namespace

// Called from the HChannelTable constructor. Tagging each entry with its owner lets the entry ask
// this table for its enabled count, and LoadDefaults gives entry i the index i.
void HChannelParams::Initialize()
{
    m_groupCode = m_layout.groupCode;
    for (int i = 0; i < m_layout.channelCount; ++i) {
        HChannelEntryBase* entry = EntryAt(i);
        entry->SetOwner(this);
        entry->SetGroupCode(m_groupCode);
        entry->LoadDefaults(m_layout.decodeDescs.data(), i);
    }
    // Built without an image, this accessor only serves the descriptors' defaults.
    const HFieldAccessor radioState(kRadioStateDescs.data(), static_cast<int>(kRadioStateDescs.size()));
    m_currentGroup = radioState.GetDefault(kCurrentGroupDesc);
    m_selectedChannel = radioState.GetDefault(kCurrentChannelIndexDesc);
}

void HChannelParams::Decode(const RadioImage& image)
{
    Accessor accessor(m_layout.decodeDescs.data(), static_cast<int>(m_layout.decodeDescs.size()), image);
    const auto decode = [&](const AreaPass& pass) {
        ForEachItem(*this, accessor, pass, [&](Entry& entry) { pass.decode(entry, accessor); });
    };
    const std::array<AreaPass, 5> passes = AreaPasses(m_layout);
    // The fallback runs between the record pass and the rest because a disabled channel never
    // decodes into scan memory; enabling channel 0 first lets it keep its scan bit.
    decode(passes.front());
    // A group always offers at least one channel, even when the image enables none.
    EnableFirstWhenNoneEnabled();
    std::for_each(passes.begin() + 1, passes.end(), decode);
}

void HChannelParams::Encode(RadioImage& image)
{
    // Runs first so a subclass can enable a channel or pick the current one before anything is
    // written.
    PrepareEncode(image);
    // Encoding uses its own descriptor list, which may differ from the list used to decode.
    Accessor accessor(m_layout.encodeDescs.data(), static_cast<int>(m_layout.encodeDescs.size()), image);
    for (const AreaPass& pass : AreaPasses(m_layout)) {
        ForEachItem(*this, accessor, pass, [&](Entry& entry) { pass.encode(entry, accessor); });
    }
    // Without a selection the image keeps whatever current channel byte it already holds.
    if (m_selectedChannel != kNoSelectedChannel) {
        HFieldAccessor radioState(kRadioStateDescs.data(), static_cast<int>(kRadioStateDescs.size()), image);
        radioState.SetValue(kCurrentChannelIndexDesc, m_selectedChannel);
    }
}

void HChannelParams::PrepareEncode(const RadioImage& /*image*/)
{
    EnableFirstWhenNoneEnabled();
}

void HChannelParams::EnableFirstWhenNoneEnabled()
{
    // An empty table has no channel 0 to enable.
    if (GetEnabledCount() != 0 || GetChannelCount() == 0) {
        return;
    }
    HChannelEntryBase* first = EntryAt(0);
    first->SetField(first->FieldMap().enable, 1);
}

bool HChannelParams::IsCurrentGroup(const RadioImage& image)
{
    const HFieldAccessor radioState(kRadioStateDescs.data(), static_cast<int>(kRadioStateDescs.size()), image);
    // The read value is kept in m_currentGroup, replacing the default from Initialize.
    m_currentGroup = radioState.GetValue(kCurrentGroupDesc);
    return m_currentGroup == m_groupCode;
}

int HChannelParams::GetEnabledCount() const
{
    int enabled = 0;
    for (int i = 0; i < GetChannelCount(); ++i) {
        enabled += EntryAt(i)->IsEnabled() ? 1 : 0;
    }
    return enabled;
}

int HChannelParams::GetChannelCount() const
{
    return m_layout.channelCount;
}

int HChannelParams::GetPageCount(int linesPerPage) const
{
    if (linesPerPage <= 0) {
        return 0;
    }
    // Rounds up, e.g. 25 enabled channels at 10 lines per page give (25 + 9) / 10 = 3 pages; no
    // enabled channels give 0.
    return (GetEnabledCount() + linesPerPage - 1) / linesPerPage;
}

void HChannelParams::ClearScanMemory()
{
    for (int i = 0; i < GetChannelCount(); ++i) {
        HChannelEntryBase* entry = EntryAt(i);
        // Only the entries change; the image keeps its bits until Encode.
        entry->SetField(entry->FieldMap().scanMemory, 0);
    }
}

const HChannelEntryBase* HChannelParams::EntryAt(int i) const
{
    // Both overloads resolve to the subclass's non-const EntryAt, so there is one place that
    // checks the index.
    return const_cast<HChannelParams*>(this)->EntryAt(i);
}

HChannelEntryBase* HChannelParams::GetEntryBase(int i)
{
    return EntryAt(i);
}

const HChannelEntryBase* HChannelParams::GetEntryBase(int i) const
{
    return EntryAt(i);
}

int HChannelParams::GetEntryIndex(int i) const
{
    const Entry* entry = EntryAt(i);
    return entry != nullptr ? entry->GetEntryIndex() : -1;
}

int HChannelParams::GetField(int i, int field) const
{
    const Entry* entry = EntryAt(i);
    return entry != nullptr ? entry->GetField(field) : -1;
}

std::string HChannelParams::GetText(int i, int which) const
{
    const Entry* entry = EntryAt(i);
    return entry != nullptr ? entry->GetText(which) : std::string();
}

int HChannelParams::SetField(int i, int field, int value)
{
    Entry* entry = EntryAt(i);
    // An index outside the table writes nothing and returns the field number it was given.
    return entry != nullptr ? entry->SetField(field, value) : field;
}

void HChannelParams::SetText(int i, std::string_view text, int which)
{
    if (Entry* entry = EntryAt(i)) {
        entry->SetText(text, which);
    }
}

bool HChannelParams::IsEnabled(int i) const
{
    const Entry* entry = EntryAt(i);
    return entry != nullptr && entry->IsEnabled();
}

std::string HChannelParams::GetDisplayText(int i) const
{
    return TextOf(EntryAt(i), [](const Entry& e) { return e.GetText(kTextDisplay); });
}

std::string HChannelParams::GetNameText(int i) const
{
    return TextOf(EntryAt(i), [](const Entry& e) { return e.GetText(kTextName); });
}

std::string HChannelParams::GetRxFrequencyText(int i) const
{
    return TextOf(EntryAt(i), [](const Entry& e) { return FrequencyText(e.GetField(e.FieldMap().rxFrequency)); });
}

std::string HChannelParams::GetTxFrequencyText(int i) const
{
    return TextOf(EntryAt(i), [](const Entry& e) { return FrequencyText(e.GetField(e.FieldMap().txFrequency)); });
}

std::string HChannelParams::GetPowerText(int i) const
{
    return TextOf(EntryAt(i), [](const Entry& e) { return PowerText(e.GetField(e.FieldMap().txPower)); });
}

std::string HChannelParams::GetAuxText(int i) const
{
    return TextOf(EntryAt(i), [](const Entry& e) { return AuxText(e.GetField(e.FieldMap().auxNibble)); });
}

std::string HChannelParams::GetDuplexText(int i) const
{
    return TextOf(EntryAt(i), [](const Entry& e) { return DuplexText(e.IsDuplex()); });
}

std::string HChannelParams::GetScanText(int i) const
{
    // Only the value 1 counts as in scan memory.
    return TextOf(EntryAt(i), [](const Entry& e) { return ScanText(e.GetField(e.FieldMap().scanMemory) == 1); });
}

std::string HChannelParams::GetIndexText(int i) const
{
    // Shows the index the entry stores, which LoadDefaults set to its position.
    return TextOf(EntryAt(i), [](const Entry& e) { return StringFormat("%d", e.GetEntryIndex()); });
}

std::string HChannelParams::GetReportLine(int i) const
{
    if (EntryAt(i) == nullptr) {
        return {};
    }
    const std::string duplex = GetDuplexText(i);
    // A simplex channel receives on its TX frequency, so the RX column shows that.
    const std::string rx = duplex == DuplexText(false) ? GetTxFrequencyText(i) : GetRxFrequencyText(i);
    // Each column is left-justified and padded, not cut, so a longer text widens the line. For
    // example, display text "16" becomes "16" followed by eight spaces, ten characters in all,
    // before the RX column.
    return ReportChannelColumn(GetDisplayText(i)) +
        StringFormat("%-8s%-8s %-8s   %-7s %-5s", rx.c_str(), GetTxFrequencyText(i).c_str(), GetPowerText(i).c_str(),
                     duplex.c_str(), GetScanText(i).c_str());
}

std::string HChannelParams::ReportChannelColumn(const std::string& displayText) const
{
    // Subclasses may override this to shape the channel column differently.
    return StringFormat("%-4s      ", displayText.c_str());
}
