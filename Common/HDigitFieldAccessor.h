#pragma once

#include "HRecordFieldAccessor.h"

// String fields of decimal digits: anything that is not a digit reads and writes as "0".
class HDigitFieldAccessor : public HRecordFieldAccessor {
public:
    using HRecordFieldAccessor::HRecordFieldAccessor;

    char CodeToChar(std::uint8_t code) const override;
    std::uint8_t CharToCode(char character) const override;
};
