/*
 * Holds the shared state of the transfer tests and their helpers. SetUp prepares an upload request
 * on port 1 at 9600 against a 62A document. Test images are built from a seed, written into the
 * fixture's temporary folder and named in simulator options. StartRadio picks the in-memory radio
 * or the simulator process according to the line. RunAgainst attaches that radio to a fresh
 * HTarnCommunication, runs the request's event and checks that the port ends up closed.
 */
#include "TransferFixture.h"

#include "HATISParams.h"
#include "HDSCParams.h"
#include "HSameCodeParams.h"
#include "InMemoryRadio.h"
#include "RadioSimProcess.h"
#include "SimImage.h"
#include "TestImages.h"

void PrintTo(Line line, std::ostream* out)
{
    *out << (line == Line::InMemory ? "InMemory" : "PseudoTerminal");
}

std::string LineName(const ::testing::TestParamInfo<Line>& info)
{
    return ::testing::PrintToString(info.param);
}

void TransferFixture::SetUp()
{
    // This clears a port type remembered by an earlier test, so it cannot carry over into this
    // one.
    ForgetRememberedPortType();
    model.ProductType = kProductType62A;
    model.Image() = RadioImageWith(kProductNumber62A, false, 1);
    PrepareCommRequest(request, kCommEventUpload, 1, {}, 9600, workImage, model.Image());
    observer.document = &model.Image();
}

RadioImage TransferFixture::RadioImageWith(std::uint16_t productNumber, bool selectionFlag, std::uint32_t seed)
{
    RadioImage image{};
    std::uint32_t state = seed;
    for (std::uint8_t& byte : image) {
        // Each step multiplies and adds with unsigned 32-bit wrap-around, and the byte takes the
        // state's top eight bits. The same seed therefore always gives the same bytes.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    // The identity is written over the filled bytes, so the product number and selection flag are
    // exactly the ones passed in, whatever the seed.
    OverrideIdentity(image, productNumber, selectionFlag);
    return image;
}

std::vector<std::string> TransferFixture::RadioHolding(const RadioImage& image, const std::vector<std::string>& more)
{
    // Extra options go after the image file and the time limit.
    std::vector<std::string> options{"--image", ImageFile("radio.vlm", image), "--time-limit-s", "60"};
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

std::string TransferFixture::ImageFile(const std::string& name, const RadioImage& image) const
{
    const std::string path = FilePath(name);
    WriteTestImage(path, image);
    return path;
}

RadioImage TransferFixture::ReadImage(const std::string& path)
{
    return ReadTestImage(path);
}

std::unique_ptr<SimulatedRadio> TransferFixture::StartRadio(Line line, const std::vector<std::string>& options)
{
    if (line == Line::InMemory)
        return std::make_unique<InMemoryRadio>(options);
    return std::make_unique<RadioSimProcess>(options);
}

int TransferFixture::RunAgainst(SimulatedRadio& radio)
{
    // This uses EXPECT rather than ASSERT, so the flow still runs against a radio that did not
    // start and both failures are reported.
    EXPECT_TRUE(radio.Started());
    HTarnCommunication flows(observer, model);
    radio.Attach(flows, request);
    const int result = flows.RunEvent(request);
    // Every flow, whether it succeeds or fails, must leave the port closed.
    EXPECT_FALSE(flows.IsOpen());
    return result;
}

void TransferFixture::EditDocument()
{
    model.ProductType = kProductType62A;
    model.CopyDefaultImage(kProductType62A);
    RadioImage& document = model.Image();
    HDSCParams dsc;
    // Each parameter group is decoded from the document, changed and encoded back before the next
    // one, so later groups start from bytes the earlier ones wrote. DecodeAllParams then refreshes
    // the model from the edited image.
    dsc.Decode(document);
    dsc.SetMMSI("366123456");
    dsc.Encode(document);
    HSameCodeParams sameCodes;
    sameCodes.Decode(document);
    for (int i = 0; i < HSameCodeParams::kCodeCount; ++i)
        sameCodes.SetCode(i, std::to_string(106000 + i));
    sameCodes.Encode(document);
    HATISParams atis;
    atis.Decode(document);
    atis.SetCode("9123456789");
    atis.Encode(document);
    model.DecodeAllParams();
}

const std::vector<std::pair<std::size_t, std::size_t>>& TransferFixture::FieldFreeRanges()
{
    // Each pair is half-open. For example, {0x0000, 0x0002} covers two bytes.
    static const std::vector<std::pair<std::size_t, std::size_t>> ranges{
        {0x0000, 0x0002},                    // header
        {0x0004, 0x0007},                    // product number and the byte after it
        {0x0009, 0x0014}, {0x1100, 0x1131},  // counted by the ATIS checksum, never decoded
        {0x1146, 0x2080}, {0x24D0, 0x3400},
    };
    return ranges;
}

std::vector<std::uint8_t> TransferFixture::FieldFreeBytes(const RadioImage& image)
{
    std::vector<std::uint8_t> bytes;
    // The ranges are joined in table order, so the field-free bytes of two images can be compared
    // as one vector.
    for (const auto& [first, end] : FieldFreeRanges())
        bytes.insert(bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(first),
                     image.begin() + static_cast<std::ptrdiff_t>(end));
    return bytes;
}
