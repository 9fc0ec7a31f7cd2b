#include "ImageModel.h"

#include "ChannelGroup.h"
#include "DefaultImages.h"
#include "HAvailableChannelParams.h"
#include "HCanadaChannelParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"

HImageModel::HImageModel()
{
    CreateObjects();
}

HImageModel::~HImageModel()
{
    DestroyObjects();
}

void HImageModel::Rebuild()
{
    DestroyObjects();
    CreateObjects();
}

void HImageModel::CreateObjects()
{
    m_image = std::make_unique<RadioImage>();  // value-initialised: all zero
    const HChannelTableContext* context = this;
    m_usa = std::make_unique<HUsaChannelParams>(context);
    m_intl = std::make_unique<HIntlChannelParams>(context);
    m_canada = std::make_unique<HCanadaChannelParams>(context);
    m_exp = std::make_unique<HExpChannelParams>();
    m_availableChannel = std::make_unique<HAvailableChannelParams>(*this);
    m_wx = std::make_unique<HWXChannelParams>();
}

void HImageModel::DestroyObjects()
{
    m_usa.reset();
    m_intl.reset();
    m_canada.reset();
    m_exp.reset();
    m_availableChannel.reset();
    m_wx.reset();
    m_image.reset();
}

void HImageModel::CopyDefaultImage(int productType)
{
    m_image->fill(0);
    if (const RadioImage* builtIn = BuiltInDefaultImage(productType))
        *m_image = *builtIn;
}

void HImageModel::DecodeAllParams()
{
    for (HChannelParams* table : TablesInCodecOrder())
        table->Decode(*m_image);
    m_availableChannel->Decode(*m_image);
}

void HImageModel::EncodeAllParams()
{
    EncodeAllParamsInto(*m_image, *m_availableChannel);
}

// The available groups settle what an encode settles (unusable presets, the current group) in
// a copy, so that the document's object keeps what the user may still rely on, such as a preset
// whose channel is switched off and on again before the next save.
RadioImage HImageModel::EncodedImage()
{
    RadioImage image = *m_image;
    HAvailableChannelParams availableChannel(*m_availableChannel);
    EncodeAllParamsInto(image, availableChannel);
    return image;
}

void HImageModel::EncodeAllParamsInto(RadioImage& image, HAvailableChannelParams& availableChannel)
{
    // Tables first: a table's encode may switch its first channel on, which the groups' preset check must see.
    for (HChannelParams* table : TablesInCodecOrder())
        table->Encode(image);
    availableChannel.EncodePresets(image);
    availableChannel.CheckAndEncode(image);
}

std::array<HChannelParams*, 5> HImageModel::TablesInCodecOrder()
{
    return {m_usa.get(), m_intl.get(), m_canada.get(), m_exp.get(), m_wx.get()};
}

HChannelParams* HImageModel::ChannelTable(int groupCode)
{
    switch (groupCode) {
    case kGroupUsa:
        return m_usa.get();
    case kGroupIntl:
        return m_intl.get();
    case kGroupCanada:
        return m_canada.get();
    case kGroupWeather:
        return m_wx.get();
    case kGroupExp:
        return m_exp.get();
    default:
        return nullptr;
    }
}

const HChannelParams* HImageModel::ChannelTable(int groupCode) const
{
    return const_cast<HImageModel*>(this)->ChannelTable(groupCode);
}

bool HImageModel::IsPresetChannel(int groupCode, int index) const
{
    // The marine tables exist before the available groups during construction.
    return m_availableChannel != nullptr && m_availableChannel->IsInPresetList(groupCode, index);
}

HImageModel& TheImageModel()
{
    static HImageModel model;
    return model;
}
