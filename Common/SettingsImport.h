#pragma once

#include "ModelSettings.h"
#include "RadioImage.h"

// The settings of another settings file brought into a document, as a download brings the
// document's settings into a radio (MergeForDownload): every setting of the other image, decoded as
// the product of otherSettings, laid over a copy of the document's image, whose bytes that no
// setting covers (its product number among them) stay as they are. The document keeps its own
// identity: its user MMSI, DSC remaining count and SAME codes are not taken.
RadioImage ImportSettingsFrom(const RadioImage& document, const RadioImage& other, const HModelSettings& otherSettings);
