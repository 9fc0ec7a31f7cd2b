#pragma once

#include "RadioImage.h"

#include <cstdint>
#include <optional>
#include <string>

// Reads exactly 13,312 bytes from `path`; false with a message in `error` otherwise.
bool LoadSimImage(const std::string& path, RadioImage& image, std::string& error);
bool SaveSimImage(const std::string& path, const RadioImage& image, std::string& error);

// Makes the radio report another product number (bytes 4-5) or selection flag (byte 7 bit 7).
void OverrideIdentity(RadioImage& image, std::optional<std::uint16_t> productNumber, std::optional<bool> selectionFlag);
