#pragma once

#include "RadioImage.h"

// The bits of an image that the parameter objects write, byte by byte: the settings that a download
// carries from the document into the radio, and the radio's identity (DSC record and SAME codes),
// which only a change made on purpose writes. Every other bit keeps the radio's value, the product
// number and the selection flag among them. A bit counts when some object may write it, whether or
// not a view shows it (the ATIS checksum and the radio's current channel do too).
const RadioImage& WrittenFieldBits();
