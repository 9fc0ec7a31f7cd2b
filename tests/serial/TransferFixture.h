#pragma once

#include "HTarnCommunication.h"
#include "ImageModel.h"
#include "RecordingObserver.h"
#include "SimulatedRadio.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The line a simulated radio runs on: its radio in memory on the line's own clock, or the
// simulator's process on a pseudo-terminal in real time.
enum class Line { InMemory, PseudoTerminal };

void PrintTo(Line line, std::ostream* out);
// The name of a test's line, for the names of tests run on either.
std::string LineName(const ::testing::TestParamInfo<Line>& info);

// A transfer against velmor-radio-sim's radio: a temporary folder for the simulator's image files,
// the document's model, the request and what the transfer reported.
class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override;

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
    // Writes the image to a file of that name in the folder; the file's path.
    std::string ImageFile(const std::string& name, const RadioImage& image) const;
    // Writes the radio's image to a file and gives the simulator options that load it, followed
    // by the given ones.
    std::vector<std::string> RadioHolding(const RadioImage& image, const std::vector<std::string>& more = {});
    static RadioImage ReadImage(const std::string& path);

    // The simulator's radio with the given options, on the line.
    static std::unique_ptr<SimulatedRadio> StartRadio(Line line, const std::vector<std::string>& options);
    // Runs the request's event against the radio; the flow's result.
    int RunAgainst(SimulatedRadio& radio);

    HImageModel model;
    RecordingObserver observer;
    RadioImage workImage{};
    HCommRequest request;

private:
    TemporaryFolder m_folder{"velmor-transfer"};
};
