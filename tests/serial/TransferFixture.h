#pragma once

#include "HTarnCommunication.h"
#include "ImageModel.h"
#include "RadioSimProcess.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A transfer against velmor-radio-sim: a temporary folder for the simulator's image files, the
// document's model, the request and what the transfer reported.
class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An image with the given product number and selection flag; every other byte follows
    // from the seed.
    static RadioImage RadioImageWith(std::uint16_t productNumber, bool selectionFlag, std::uint32_t seed);

    // The built-in SV62A image with an MMSI, SAME codes and an ATIS code of its own, decoded into
    // the model; the model's image holds it.
    void EditDocument();
    // Byte ranges [first, end) that no parameter field covers, from the image map.
    static const std::vector<std::pair<std::size_t, std::size_t>>& FieldFreeRanges();
    // The bytes of the image within the field-free ranges.
    static std::vector<std::uint8_t> FieldFreeBytes(const RadioImage& image);

    std::string FilePath(const std::string& name) const { return (m_folder / name).string(); }
    // Writes the radio's image to a file and gives the simulator options that load it.
    std::vector<std::string> RadioHolding(const RadioImage& image);
    static RadioImage ReadImage(const std::string& path);

    // Starts the simulator and runs the request's event against it; the flow's result.
    int RunAgainst(RadioSimProcess& radio);

    HImageModel model;
    RecordingObserver observer;
    RadioImage workImage{};
    HCommRequest request;

private:
    std::filesystem::path m_folder;
};
