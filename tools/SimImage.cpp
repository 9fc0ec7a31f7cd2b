#include "SimImage.h"

#include "ImageMap.h"

#include <fstream>
#include <iterator>

bool LoadSimImage(const std::string& path, RadioImage& image, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open image file " + path;
        return false;
    }
    // One byte more than needed tells a long file from an exact one.
    std::string content(kRadioImageSize + 1, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (static_cast<std::size_t>(file.gcount()) != kRadioImageSize) {
        error = "image file " + path + " must hold exactly 13312 bytes";
        return false;
    }
    std::copy(content.begin(), content.begin() + kRadioImageSize, image.begin());
    return true;
}

bool SaveSimImage(const std::string& path, const RadioImage& image, std::string& error)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    file.close();
    if (!file) {
        error = "cannot write image file " + path;
        return false;
    }
    return true;
}

void OverrideIdentity(RadioImage& image, std::optional<std::uint16_t> productNumber, std::optional<bool> selectionFlag)
{
    if (productNumber) {
        image[ImageMap::kProductNumber] = static_cast<std::uint8_t>(*productNumber >> 8);
        image[ImageMap::kProductNumber + 1] = static_cast<std::uint8_t>(*productNumber & 0xFF);
    }
    if (selectionFlag) {
        std::uint8_t& flagByte = image[ImageMap::kSelectionFlag];
        flagByte = static_cast<std::uint8_t>(*selectionFlag ? flagByte | ImageMap::kSelectionFlagMask
                                                            : flagByte & ~ImageMap::kSelectionFlagMask);
    }
}
