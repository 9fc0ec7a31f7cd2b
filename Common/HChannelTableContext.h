#pragma once

// What a marine channel table needs to know from outside its own image areas. The model that
// owns the tables supplies it; a table without one has no marine channel default and no presets.
class HChannelTableContext {
public:
    virtual ~HChannelTableContext() = default;

    // The marine channel default of the settings; any value outside 0..81 means none.
    virtual int GetDefaultChannelIndex() const = 0;
    // Whether channel `index` of marine group `groupCode` (0..2) is one of its stored presets.
    virtual bool IsPresetChannel(int groupCode, int index) const = 0;
};
