#pragma once

#include "HChannelTable.h"
#include "HChannelTableContext.h"

inline constexpr int kMarineChannelCount = 82;

// The USA, INTL and CANADA tables: 82 channels each over one shared array of channel records,
// each group with its own enable and power bits and its own attribute areas. The table of the
// radio's current group chooses the current channel when it encodes; the scan text marks the
// group's stored presets "PST".
class HMarineChannelParams : public HChannelTable<HChannelEntry, kMarineChannelCount> {
public:
    // The context may be null or set later; it must outlive the table.
    void SetContext(const HChannelTableContext* context) { m_context = context; }

    std::string GetScanText(int i) const override;
    using HChannelParams::GetPageCount;

protected:
    HMarineChannelParams(const HChannelTableLayout& layout, const HChannelTableContext* context);

    // The current group's table selects the marine channel default when that channel is enabled,
    // else the lowest enabled channel; the other tables select none.
    void PrepareEncode(const RadioImage& image) override;

private:
    int ChooseCurrentChannel();

    const HChannelTableContext* m_context;
};
