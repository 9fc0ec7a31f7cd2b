#pragma once

#include "HEditFormat.h"

// The conversion between the stored unit of a value and the unit the box shows (for example Hz
// stored, MHz shown: divide by 1,000,000).
namespace EditAdjustment {

// The shown number of a stored value.
double ToDisplay(double stored, const HEditFormat& format);

// The stored value of a shown number, truncated toward zero to an integer whenever an adjustment
// applies (the operation "none" keeps the number as it is).
double ToStoredTruncated(double shown, const HEditFormat& format);

// The stored value of a shown number without truncation.
double ToStoredExact(double shown, const HEditFormat& format);

}  // namespace EditAdjustment
