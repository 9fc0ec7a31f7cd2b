/*
 * Reads the radio's identity (MMSI, remaining count, the SAME codes) out of an image by decoding
 * new DSC and SAME objects, and writes a change back through such objects. ApplyIdentityChange
 * makes no check of its own; CheckIdentityChange gives the refusal. KeptMmsi compares the
 * document's image with the one written to the radio.
 */
#include "RadioIdentity.h"

#include "HDSCParams.h"
#include "ImageMap.h"
#include "MmsiForms.h"

namespace {

// The MMSI as the radio holds it. Nibbles that are no decimal digit (an erased radio's 0xFF) show
// as hexadecimal digits, so the text stays nine characters that say what is there.
std::string MmsiText(const RadioImage& image, const HDSCParams& dsc)
{
    if (IsDecimalDigits(dsc.GetMMSI(), kMmsiDigits))
        return dsc.GetMMSI();
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string text;
    // Nibble n lies in byte n/2 from kMmsi, high half first: nibbles 0 and 1 are the first byte's
    // high and low halves, and nibble 8 is the fifth byte's high half.
    for (std::size_t nibble = 0; nibble < kMmsiDigits; ++nibble) {
        const std::uint8_t byte = image[static_cast<std::size_t>(ImageMap::kMmsi) + nibble / 2];
        text += kHexDigits[nibble % 2 == 0 ? byte >> 4 : byte & 0x0F];
    }
    return text;
}

}  // namespace

bool HRadioIdentity::MmsiSet() const
{
    return mmsi != kMmsiNotSet;
}

HRadioIdentity RadioIdentityOf(const RadioImage& image)
{
    HDSCParams dsc;
    dsc.Decode(image);
    HSameCodeParams same;
    same.Decode(image);
    HRadioIdentity identity{MmsiText(image, dsc), dsc.GetValue(HDSCParams::kRemainCount), {}};
    for (int index = 0; index < HSameCodeParams::kCodeCount; ++index)
        identity.sameCodes[static_cast<std::size_t>(index)] = same.GetCode(index);
    return identity;
}

IdentityRefusal CheckIdentityChange(const RadioImage& radio, const HRadioIdentityChange& change)
{
    const HRadioIdentity identity = RadioIdentityOf(radio);
    // The confirmation is tested first, so a radio holding another MMSI is reported as OtherRadio
    // even when the replace guard would also refuse.
    if (change.confirmedMmsi && *change.confirmedMmsi != identity.mmsi)
        return IdentityRefusal::OtherRadio;
    // An MMSI equal to the radio's, or a radio with none set, passes without replaceMmsi.
    if (change.mmsi && *change.mmsi != identity.mmsi && identity.MmsiSet() && !change.replaceMmsi)
        return IdentityRefusal::MmsiAlreadySet;
    return IdentityRefusal::None;
}

void ApplyIdentityChange(RadioImage& radio, const HRadioIdentityChange& change)
{
    if (change.mmsi) {
        HDSCParams dsc;
        dsc.Decode(radio);
        dsc.SetMMSI(*change.mmsi);
        dsc.Encode(radio);
    }
    if (change.sameCodes) {
        // The SAME object is not decoded from the radio: every one of its codes comes from the
        // change.
        HSameCodeParams same;
        for (int index = 0; index < HSameCodeParams::kCodeCount; ++index)
            same.SetCode(index, (*change.sameCodes)[static_cast<std::size_t>(index)]);
        same.Encode(radio);
    }
}

bool IsSameCode(std::string_view code)
{
    return IsDecimalDigits(code, HSameCodeParams::kCodeLength);
}

std::optional<std::string> KeptMmsi(const RadioImage& document, const RadioImage& written)
{
    const std::string documentMmsi = RadioIdentityOf(document).mmsi;
    const std::string radioMmsi = RadioIdentityOf(written).mmsi;
    // A document without an MMSI, or with the radio's own, reports nothing kept.
    if (documentMmsi == kMmsiNotSet || documentMmsi == radioMmsi)
        return std::nullopt;
    return radioMmsi;
}
