#pragma once

#include "HFieldDesc.h"

#include <array>

// Descriptor tables of the channel records, attribute bitmaps, 4-bit arrays and name records,
// used through HChannelFieldAccessor. Descriptor k serves entry field k; the last one is the name.
using HChannelDescTable = std::array<HFieldDesc, 11>;
using HExpChannelDescTable = std::array<HFieldDesc, 16>;

extern const HChannelDescTable kUsaChannelDescs;
extern const HChannelDescTable kIntlChannelDescs;
extern const HChannelDescTable kCanadaChannelDescs;
// Read-only except the enable and the scan memory: writing the weather table touches nothing else.
extern const HChannelDescTable kWeatherChannelDescs;
// Decoding reads all three power positions from the EXP position; encoding writes each copy to
// its own position.
extern const HExpChannelDescTable kExpChannelDecodeDescs;
extern const HExpChannelDescTable kExpChannelEncodeDescs;

inline constexpr int kFrequencyUnitHz = 6250;
inline constexpr int kDefaultFrequencyHz = 156800000;
inline constexpr int kNoDisplayCode = 0xFFF;

// The band a typed frequency is kept in: 25 kHz steps from 155.000 to 163.575 MHz.
inline constexpr int kMinFrequencyHz = 155'000'000;
inline constexpr int kMaxFrequencyHz = 163'575'000;
inline constexpr int kFrequencyRasterHz = 25'000;
