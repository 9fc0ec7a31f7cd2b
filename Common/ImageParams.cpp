/*
 * Takes a whole image apart into the parameter objects held here and writes them back. Decode
 * copies the image into the model first, so every object reads the copy that Image() then returns;
 * Encode adds the DSC and SAME records to what EncodeSettings writes.
 */
#include "ImageParams.h"

#include "ChannelGroup.h"
#include "HAvailableChannelParams.h"
#include "HChannelParams.h"

namespace {

// The channel tables' group codes in transfer order; ChannelTable must return a table for each,
// since the loops below dereference its result.
constexpr int kTransferTableOrder[] = {kGroupUsa, kGroupIntl, kGroupCanada, kGroupWeather, kGroupExp};

}  // namespace

HImageParams::HImageParams(const HModelSettings& settings)
{
    m_model.SetSettings(settings);
}

void HImageParams::Decode(const RadioImage& image)
{
    m_model.Image() = image;
    const RadioImage& source = m_model.Image();
    m_common.Decode(source);
    m_dsc.Decode(source);
    m_atis.Decode(source);
    for (const int groupCode : kTransferTableOrder)
        m_model.ChannelTable(groupCode)->Decode(source);
    m_model.AvailableChannel().Decode(source);
    m_same.Decode(source);
}

void HImageParams::Encode(RadioImage& image)
{
    EncodeSettings(image);
    m_dsc.Encode(image);
    m_same.Encode(image);
}

void HImageParams::EncodeSettings(RadioImage& image)
{
    // Groups first, unlike EncodeAllParams: these tables were decoded just now, so their repairs are made already.
    HAvailableChannelParams& available = m_model.AvailableChannel();
    available.EncodePresets(image);
    available.CheckAndEncode(image);
    m_common.Encode(image);
    m_atis.Encode(image);
    for (const int groupCode : kTransferTableOrder)
        m_model.ChannelTable(groupCode)->Encode(image);
}
