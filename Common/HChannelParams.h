#pragma once

#include "ChannelGroup.h"
#include "HChannelEntry.h"
#include "HFieldDesc.h"
#include "RadioImage.h"

#include <span>
#include <string>
#include <string_view>

// Where a channel group keeps its data in the image. An area the group does not have is kNoArea.
struct HChannelTableLayout {
    static constexpr int kNoArea = -1;

    int groupCode;
    int channelCount;
    int recordStart;  // 8-byte channel records
    int duplexStart;  // 1 bit per channel, inverted
    int scanStart;    // 1 bit per channel, inverted
    int nibbleStart;  // 4 bits per channel
    int nameStart;    // 13-byte name records
    std::span<const HFieldDesc> decodeDescs;
    std::span<const HFieldDesc> encodeDescs;
};

inline constexpr int kNoSelectedChannel = 255;

// Base of the five channel tables (USA, INTL, CANADA, EXP, weather). A table owns one entry per
// channel, decodes them all from the image, encodes them back and derives the texts that the
// views, the tree and the report show. An index outside the table gives an empty text, false or
// -1, and writes through it are ignored.
class HChannelParams {
public:
    virtual ~HChannelParams() = default;
    HChannelParams(const HChannelParams&) = delete;
    HChannelParams& operator=(const HChannelParams&) = delete;

    // Every entry back to its descriptor defaults, owned by this table and tagged with its group.
    virtual void Initialize();
    virtual void Decode(const RadioImage& image);
    // Writes the entries back and, when the table chose a current channel, the radio's current
    // channel index (byte 0x0008).
    virtual void Encode(RadioImage& image);

    virtual int GetEnabledCount() const;
    virtual int GetChannelCount() const;
    virtual bool IsEnabled(int i) const;
    virtual std::string GetDisplayText(int i) const;
    virtual std::string GetNameText(int i) const;
    virtual std::string GetRxFrequencyText(int i) const;
    virtual std::string GetTxFrequencyText(int i) const;
    virtual std::string GetPowerText(int i) const;
    virtual std::string GetAuxText(int i) const;
    virtual std::string GetDuplexText(int i) const;
    virtual std::string GetScanText(int i) const;
    virtual std::string GetIndexText(int i) const;
    // One line of the printed settings report: channel, RX (the TX frequency for a simplex
    // channel), TX, power, duplex and scan columns.
    virtual std::string GetReportLine(int i) const;

    int GetGroupCode() const { return m_groupCode; }
    void SetGroupCode(int groupCode) { m_groupCode = groupCode; }
    // Reads the radio's current group (byte 0x0031 bits 0-1); true when it is this table's group.
    bool IsCurrentGroup(const RadioImage& image);

    // The entry operations on entry i.
    int GetEntryIndex(int i) const;
    int GetField(int i, int field) const;
    std::string GetText(int i, int which) const;
    int SetField(int i, int field, int value);
    void SetText(int i, std::string_view text, int which);
    // Null outside the table.
    HChannelEntryBase* GetEntryBase(int i);
    const HChannelEntryBase* GetEntryBase(int i) const;

protected:
    explicit HChannelParams(const HChannelTableLayout& layout) : m_layout(layout) {}

    virtual HChannelEntryBase* EntryAt(int i) = 0;
    const HChannelEntryBase* EntryAt(int i) const;

    // Runs before the entries are written. By default a table with no enabled channel gets
    // channel 0 enabled; the marine tables choose the current channel here instead.
    virtual void PrepareEncode(const RadioImage& image);
    // Enables channel 0 when no channel is enabled.
    void EnableFirstWhenNoneEnabled();
    void SelectChannel(int index) { m_selectedChannel = index; }

    // Enabled channels divided into pages of linesPerPage lines, rounded up.
    int GetPageCount(int linesPerPage) const;
    // Takes every channel out of the scan memory.
    void ClearScanMemory();

    // The channel column of the report line.
    virtual std::string ReportChannelColumn(const std::string& displayText) const;

private:
    const HChannelTableLayout& m_layout;
    int m_groupCode = kGroupNone;
    int m_currentGroup = kGroupNone;
    int m_selectedChannel = kNoSelectedChannel;
};
