/*
 * Writes and reads whole raw radio images for tests, and builds the standard SV62A test image from
 * the built-in default.
 */
#include "TestImages.h"

#include "DefaultImages.h"
#include "ImageMap.h"

#include <fstream>

void WriteTestImage(const std::string& path, const RadioImage& image)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

RadioImage ReadTestImage(const std::string& path)
{
    // The image is zero-filled first, so any bytes that a missing or short file does not supply
    // stay zero.
    RadioImage image{};
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return image;
}

RadioImage RadioWithMmsi(const std::string& mmsi)
{
    RadioImage image = *BuiltInDefaultImage(kProductType62A);
    ApplyIdentityChange(image, {.mmsi = mmsi, .sameCodes = kTestRadioSameCodes});
    image[ImageMap::kDscRemaining] = 2;
    return image;
}
