// A full upload and a full download against velmor-radio-sim paced at 9600 baud with the radio
// already in clone mode. For each it prints the wall time, the protocol floor (the wire time of
// every byte both ways, the cable's echo included, plus the pauses the protocol prescribes), their
// ratio, and the CPU time the program used as a share of the wall time.

#include "BlockFrame.h"
#include "CpuTime.h"
#include "DefaultImages.h"
#include "HTarnCommunication.h"
#include "ImageModel.h"
#include "RadioSimProcess.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace {

constexpr std::uint32_t kBaudRate = 9600;
constexpr double kBitsPerByte = 10.0;
constexpr double kPauseBeforeAckSeconds = 0.5;
constexpr double kPauseBeforeMergeSeconds = 0.1;

// Nothing to show: the benchmark prints its figures at the end.
class SilentObserver : public HCommObserver {
    void ShowStatus(const std::string&) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void Uploaded(const RadioImage&, int) override {}
    bool RadioImageRead(const RadioImage&, int) override { return true; }
};

struct Figures {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int result = 1;
};

// Reading the image from a radio in clone mode: the Send probe and 104 ACKs go out and come back
// as echo, the 104 frames come in.
double ReadFloorSeconds()
{
    const double programBytes = 1 + kBlockCount;
    const double bytes = 2 * programBytes + kBlockCount * kFrameSize;
    return bytes * kBitsPerByte / kBaudRate;
}

// Writing it back: the mode change and the 104 frames go out and come back as echo, 104 ACKs come
// in, and each frame waits its pause before the ACK is read.
double WriteFloorSeconds()
{
    const double bytes = 2 * (1 + kBlockCount * kFrameSize) + kBlockCount;
    return bytes * kBitsPerByte / kBaudRate + kBlockCount * kPauseBeforeAckSeconds;
}

Figures Run(int event, const RadioImage& radioImage, const std::filesystem::path& folder)
{
    const std::string imagePath = (folder / "radio.vlm").string();
    std::ofstream(imagePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(radioImage.data()), static_cast<std::streamsize>(radioImage.size()));
    RadioSimProcess radio(
        {"--image", imagePath, "--in-clone-mode", "--baud", std::to_string(kBaudRate), "--time-limit-s", "300"});
    if (!radio.Started())
        return {};

    HImageModel model;
    model.CopyDefaultImage(kProductType62A);
    model.DecodeAllParams();
    RadioImage workImage{};
    HCommRequest request;
    PrepareCommRequest(request, event, 1, {}, kBaudRate, workImage, model.Image());
    SilentObserver observer;
    HTarnCommunication flows(observer, model);
    radio.Attach(flows, request);

    Figures figures;
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    figures.result = event == kCommEventUpload ? flows.OnUploadEvent(request) : flows.OnDownloadEvent(request);
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.cpuSeconds = CpuSeconds() - cpuBefore;
    if (figures.result != 0)
        std::fprintf(stderr, "transfer failed: %s\n", request.m_message.English().c_str());
    return figures;
}

void Print(const char* name, const Figures& figures, double floorSeconds)
{
    std::printf("%s (%u baud, radio in clone mode)%s\n", name, kBaudRate, figures.result == 0 ? "" : "  FAILED");
    std::printf("  wall time       %8.2f s\n", figures.wallSeconds);
    std::printf("  protocol floor  %8.2f s\n", floorSeconds);
    std::printf("  ratio           %8.3f\n", figures.wallSeconds / floorSeconds);
    std::printf("  CPU             %8.3f s  (%.2f %% of wall time)\n", figures.cpuSeconds,
                100.0 * figures.cpuSeconds / figures.wallSeconds);
}

}  // namespace

int main()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmor-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("velmor transfer benchmark");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    const RadioImage& radioImage = *BuiltInDefaultImage(kProductType62A);

    const Figures upload = Run(kCommEventUpload, radioImage, folder);
    Print("upload", upload, ReadFloorSeconds());
    const Figures download = Run(kCommEventDownload, radioImage, folder);
    Print("download", download, ReadFloorSeconds() + kPauseBeforeMergeSeconds + WriteFloorSeconds());

    std::filesystem::remove_all(folder);
    return upload.result == 0 && download.result == 0 ? 0 : 1;
}
