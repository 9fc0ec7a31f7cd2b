#include "SettingsTransfer.h"

#include "HATISParams.h"
#include "HAvailableChannelParams.h"
#include "HCanadaChannelParams.h"
#include "HCommonParams.h"
#include "HDSCParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HSameCodeParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageModel.h"

void MergeForDownload(const RadioImage& source, RadioImage& target, const HImageModel& settings)
{
    // A model of its own holds the five channel tables and the available groups, wired to each
    // other as the program's own are, so that the group checks see the document's channels.
    HImageModel scratch;
    scratch.ProductType = settings.ProductType;
    scratch.DefaultChannelIndex = settings.DefaultChannelIndex;
    scratch.FixPresetSet1 = settings.FixPresetSet1;
    scratch.FixPresetSet2 = settings.FixPresetSet2;
    HAvailableChannelParams& available = scratch.AvailableChannel();
    HChannelParams* const tables[] = {&scratch.Usa(), &scratch.Intl(), &scratch.Canada(), &scratch.WX(),
                                      &scratch.Exp()};
    HCommonParams common;
    HDSCParams dsc;
    HATISParams atis;
    HSameCodeParams sameCode;

    common.Decode(source);
    dsc.Decode(source);
    atis.Decode(source);
    // The channel tables come before the available groups, whose checks consult them.
    for (HChannelParams* table : tables)
        table->Decode(source);
    available.Decode(source);
    sameCode.Decode(source);

    available.EncodePresets(target);
    available.CheckAndEncode(target);
    common.Encode(target);
    dsc.Encode(target);
    atis.Encode(target);
    for (HChannelParams* table : tables)
        table->Encode(target);
    sameCode.Encode(target);
}
