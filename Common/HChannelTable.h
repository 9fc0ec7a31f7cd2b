#pragma once

#include "HChannelParams.h"

#include <array>

// A channel table holding N entries of one kind inside itself.
template<class Entry, int N> class HChannelTable : public HChannelParams {
public:
    // Null outside the table.
    Entry* GetEntry(int i) { return IsIndex(i) ? &m_entries[i] : nullptr; }
    const Entry* GetEntry(int i) const { return IsIndex(i) ? &m_entries[i] : nullptr; }

protected:
    explicit HChannelTable(const HChannelTableLayout& layout) : HChannelParams(layout) { Initialize(); }

    HChannelEntryBase* EntryAt(int i) override { return GetEntry(i); }

private:
    static bool IsIndex(int i) { return i >= 0 && i < N; }

    std::array<Entry, N> m_entries;
};
