#pragma once

#include "HFieldValues.h"
#include "RadioImage.h"

#include <array>
#include <cstdint>
#include <string>

// The ATIS groups in which ATIS is usable, the ten-digit ATIS code, and the checksum of the ATIS
// block that every encode renews.
class HATISParams {
public:
    enum Field : int {
        kUsaUsable = 0,
        kIntlUsable = 1,
        kCanadaUsable = 2,
        kExpUsable = 3,
        kChecksum = 4,
        kFieldCount = 5,
    };

    static constexpr int kCodeBytes = 5;  // two decimal digits per byte
    static constexpr int kCodeLength = 2 * kCodeBytes;

    HATISParams();

    void Decode(const RadioImage& image);
    // Writes the code, then the checksum over the block as it stands after that, then the fields.
    void Encode(RadioImage& image);

    // A field number outside 0..4 reads -1 and is not written.
    int GetValue(int field) const { return m_values.Get(field); }
    void SetValue(int field, int value) { m_values.Set(field, value); }
    const std::string& GetCode() const { return m_code; }
    void SetCode(const std::string& code) { m_code = code; }

    // Sum of the image bytes the checksum covers.
    static std::uint16_t BlockChecksum(const RadioImage& image);

private:
    HFieldValues<kFieldCount> m_values;
    std::array<int, kCodeBytes> m_codeDigits{};
    std::string m_code;
};
