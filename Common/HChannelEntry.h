#pragma once

#include "ChannelGroup.h"
#include "HChannelFieldAccessor.h"
#include "HFieldDesc.h"

#include <array>
#include <string>
#include <string_view>

class HChannelParams;

// Field numbers of a USA, INTL, CANADA or weather entry (HChannelEntry).
namespace ChannelField {
inline constexpr int Enable = 0;
inline constexpr int TxPower = 1;
inline constexpr int DuplexPermission = 2;
inline constexpr int DisplayCode = 3;
inline constexpr int TxFrequency = 4;  // Hz
inline constexpr int RxFrequency = 5;  // Hz
inline constexpr int Duplex = 6;
inline constexpr int ScanMemory = 7;
inline constexpr int AuxNibble = 8;
inline constexpr int NameLength = 9;
inline constexpr int Count = 10;  // the name's descriptor follows the numbered fields
}  // namespace ChannelField

// Field numbers of an EXP entry (HExpChannelEntry). The EXP record repeats the enable in the
// three marine enable positions and the power in all three power positions.
namespace ExpChannelField {
inline constexpr int Enable = 0;
inline constexpr int UsaEnableCopy = 1;
inline constexpr int IntlEnableCopy = 2;
inline constexpr int CanadaEnableCopy = 3;
inline constexpr int TxPower = 4;
inline constexpr int IntlPowerCopy = 5;
inline constexpr int UsaPowerCopy = 6;
inline constexpr int DuplexPermission = 7;
inline constexpr int DisplayCode = 8;
inline constexpr int TxFrequency = 9;   // Hz
inline constexpr int RxFrequency = 10;  // Hz
inline constexpr int Duplex = 11;
inline constexpr int ScanMemory = 12;
inline constexpr int AuxNibble = 13;
inline constexpr int NameLength = 14;
inline constexpr int Count = 15;
}  // namespace ExpChannelField

// Where each kind of value sits among an entry's numbered fields. Fields 0 .. rxFrequency come
// from the channel record; the name's descriptor number is count.
struct HChannelFieldMap {
    int enable;
    int txPower;
    int duplexPermission;
    int displayCode;
    int txFrequency;
    int rxFrequency;
    int duplex;
    int scanMemory;
    int auxNibble;
    int nameLength;
    int count;
    bool expRecord;  // EXP: enable and power copies, and "N" in a display text means hexadecimal D
};

// Which text GetText and SetText address.
inline constexpr int kTextName = 0;
inline constexpr int kTextDisplay = 1;

// One channel in memory: its numbered field values, its name and its display text (the channel
// number as the radio shows it). Decoded from and encoded into the image areas of its group by
// the owning table, which positions the accessor on the entry's record, bit item or name record.
class HChannelEntryBase {
public:
    virtual ~HChannelEntryBase() = default;
    HChannelEntryBase(const HChannelEntryBase&) = delete;
    HChannelEntryBase& operator=(const HChannelEntryBase&) = delete;

    int GetGroupCode() const { return m_groupCode; }
    void SetGroupCode(int groupCode) { m_groupCode = groupCode; }
    void SetOwner(const HChannelParams* owner) { m_owner = owner; }
    // -1 without an owner.
    int GetOwnerEnabledCount() const;

    int GetEntryIndex() const { return m_index; }
    // -1 for a field number outside the entry.
    int GetField(int field) const;
    // Stores the value as it is (no range check); a field number outside the entry is ignored.
    int SetField(int field, int value);
    std::string GetText(int which) const;
    void SetText(std::string_view text, int which);

    bool IsEnabled() const;
    // The power; an EXP channel's copies in the other two power positions follow it.
    void SetTxPower(int power);
    bool IsDuplexPermitted() const;
    bool IsDuplex() const;
    const HChannelFieldMap& FieldMap() const { return *m_map; }

    // Index and numbered fields from the descriptor defaults, name empty; the display text stays.
    void LoadDefaults(const HFieldDesc* table, int index);

    // The channel record: enables, powers, duplex permission, display code, frequencies.
    void DecodeRecord(const HChannelFieldAccessor& accessor);
    void EncodeRecord(HChannelFieldAccessor& accessor);
    // One bit item of the duplex bitmap; a channel without duplex permission is always simplex.
    void DecodeDuplex(const HChannelFieldAccessor& accessor);
    void EncodeDuplex(HChannelFieldAccessor& accessor) const;
    // One bit item of the scan-memory bitmap; a disabled channel is never in scan memory.
    void DecodeScanMemory(const HChannelFieldAccessor& accessor);
    void EncodeScanMemory(HChannelFieldAccessor& accessor) const;
    // One 4-bit item.
    void DecodeAuxNibble(const HChannelFieldAccessor& accessor);
    void EncodeAuxNibble(HChannelFieldAccessor& accessor) const;
    // One name record: length byte, then twelve channel alphabet codes.
    void DecodeName(const HChannelFieldAccessor& accessor);
    void EncodeName(HChannelFieldAccessor& accessor) const;

protected:
    explicit HChannelEntryBase(const HChannelFieldMap& map) : m_map(&map) {}

private:
    // The EXP record repeats its enable in the three marine enable positions and its power in all
    // three power positions.
    void CopyIntoExpPositions();

    static constexpr int kMaxFields = ExpChannelField::Count;

    const HChannelFieldMap* m_map;
    int m_groupCode = kGroupNone;
    const HChannelParams* m_owner = nullptr;
    int m_index = 0;
    std::array<int, kMaxFields> m_fields{};
    std::string m_name;
    std::string m_displayText;
};

// A USA, INTL, CANADA or weather channel.
class HChannelEntry : public HChannelEntryBase {
public:
    HChannelEntry();
};

// An EXP channel.
class HExpChannelEntry : public HChannelEntryBase {
public:
    HExpChannelEntry();
};
