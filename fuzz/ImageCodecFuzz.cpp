// libFuzzer target: any image goes through every parameter object's decode and encode without a
// crash, and regions that no field covers come out unchanged.
#include "ImageParams.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct Region {
    std::size_t begin;
    std::size_t end;  // one past the last byte
};

// A few ranges that no parameter object reads or writes.
constexpr Region kUncovered[] = {
    {0x0000, 0x0002},           // header
    {0x0004, 0x0007},           // product number and the byte after it
    {0x1100, 0x1131},           // the ATIS block's undecoded part
    {0x1146, 0x2080},           // between the MMSI and the marine channel records
    {0x24D0, kRadioImageSize},  // after the weather records
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    HModelSettings settings;
    settings.ProductType = (data[0] & 1) ? kProductType62B : kProductType62A;
    RadioImage image{};
    std::memcpy(image.data(), data + 1, std::min(size - 1, image.size()));
    const RadioImage before = image;

    HImageParams params(settings);
    params.Decode(image);
    params.Encode(image);

    for (const Region& region : kUncovered) {
        if (!std::equal(before.begin() + region.begin, before.begin() + region.end, image.begin() + region.begin))
            std::abort();
    }
    return 0;
}
