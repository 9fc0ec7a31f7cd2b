/*
 * Converts a value between its stored unit and the unit the box shows, using the format's
 * operation and constant. ToStoredExact undoes ToDisplay operation by operation, and each division
 * goes through Divide.
 */
#include "EditAdjustment.h"

#include <cmath>

namespace EditAdjustment {
namespace {

// A constant of 0 makes a division meaningless; the result is then 0 rather than infinity.
double Divide(double dividend, double divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

}  // namespace

double ToDisplay(double stored, const HEditFormat& format)
{
    // Example for Divide with c = 1000000: a stored 145500000 shows as 145.5, and ToStoredExact
    // multiplies it back.
    const double c = format.adjustConstant;
    switch (format.adjustOperation) {
    case HEditFormat::Add:
        return c + stored;
    case HEditFormat::Subtract:
        // Subtract shows stored minus c, so storing adds c back.
        return stored - c;
    case HEditFormat::Multiply:
        return c * stored;
    case HEditFormat::Divide:
        return Divide(stored, c);
    default:
        return stored;
    }
}

double ToStoredExact(double shown, const HEditFormat& format)
{
    const double c = format.adjustConstant;
    switch (format.adjustOperation) {
    case HEditFormat::Add:
        return shown - c;
    case HEditFormat::Subtract:
        return shown + c;
    case HEditFormat::Multiply:
        return Divide(shown, c);
    case HEditFormat::Divide:
        return shown * c;
    default:
        return shown;
    }
}

double ToStoredTruncated(double shown, const HEditFormat& format)
{
    const double exact = ToStoredExact(shown, format);
    // Truncation goes toward zero: with Divide by 1000, 1.2345 gives 1234.5 and then 1234, and
    // -0.0015 gives -1.5 and then -1. None keeps a fraction.
    return format.adjustOperation == HEditFormat::None ? exact : std::trunc(exact);
}

}  // namespace EditAdjustment
