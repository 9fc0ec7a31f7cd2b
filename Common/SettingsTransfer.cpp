/*
 * Decodes source with parameter objects built from settings, then encodes their settings into
 * target.
 */
#include "SettingsTransfer.h"

#include "ImageParams.h"

void MergeForDownload(const RadioImage& source, RadioImage& target, const HModelSettings& settings)
{
    HImageParams params(settings);
    params.Decode(source);
    params.EncodeSettings(target);
}
