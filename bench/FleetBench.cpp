// A fleet download into 1 and then 4 radios of velmor-radio-sim paced at 9600 baud, already in
// clone mode, each on its own terminal. It prints the wall time of each, their ratio (the aim:
// four radios in at most 1.05 times the time of one, since the radios do the waiting), and the
// CPU time this process used as a share of one core over the wall time.

#include "ChildProcess.h"
#include "CpuTime.h"
#include "DefaultImages.h"
#include "FleetDownload.h"
#include "HByteStream.h"
#include "ImageModel.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace {

constexpr std::uint32_t kBaudRate = 9600;
constexpr double kRatioAim = 1.05;
constexpr double kCpuAimPercent = 2.0;

// Nothing to show while the radios are written: the figures come at the end.
class SilentFleetObserver : public HFleetObserver {
    void ShowStatus(std::size_t, const std::string&) override {}
    void SetProgressRange(std::size_t, int, int) override {}
    void SetProgressPos(std::size_t, int) override {}
    void Finished(std::size_t, const FleetRadioResult&) override {}
};

struct Figures {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int failed = 0;  // radios not written, a simulator that did not start counted as all
};

// The ports of the simulator's terminals, each named by its device path as velmor-cli names them.
std::vector<FleetPort> PortsOf(const std::vector<std::string>& terminals)
{
    std::vector<FleetPort> ports;
    for (const std::string& terminal : terminals) {
        FleetPort port{terminal, 1, {}};
        port.portMap.Assign(port.portNumber, terminal);
        ports.push_back(std::move(port));
    }
    return ports;
}

Figures Run(int radios, const std::filesystem::path& folder)
{
    const RadioImage& image = *BuiltInDefaultImage(kProductType62A);
    const std::string imagePath = (folder / "radio.vlm").string();
    std::ofstream(imagePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    ChildProcess simulator(VELMOR_RADIO_SIM,
                           {"--image", imagePath, "--in-clone-mode", "--baud", std::to_string(kBaudRate), "--count",
                            std::to_string(radios), "--time-limit-s", "600"},
                           static_cast<std::size_t>(radios));
    if (simulator.Lines().back().empty())
        return {.failed = radios};

    HImageModel model;
    model.CopyDefaultImage(kProductType62A);
    model.DecodeAllParams();
    model.EncodeAllParams();
    const FleetSettings fleet{.baudRate = kBaudRate, .backupFolder = (folder / "backups").string()};
    SilentFleetObserver observer;

    Figures figures;
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<FleetRadioResult> results = RunFleetDownload(
        PortsOf(simulator.Lines()), model.Image(), model.Settings(), fleet, TerminalLineSource(), observer);
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.cpuSeconds = CpuSeconds() - cpuBefore;
    for (const FleetRadioResult& result : results) {
        if (result.result != 0) {
            ++figures.failed;
            std::fprintf(stderr, "%s failed: %s\n", result.port.c_str(), result.message.English().c_str());
        }
    }
    return figures;
}

double CpuPercent(const Figures& figures)
{
    return 100.0 * figures.cpuSeconds / figures.wallSeconds;
}

void Print(int radios, const Figures& figures)
{
    std::printf("%d radio%s (%u baud, in clone mode)%s\n", radios, radios == 1 ? "" : "s", kBaudRate,
                figures.failed == 0 ? "" : "  FAILED");
    std::printf("  wall time  %8.2f s\n", figures.wallSeconds);
    std::printf("  CPU        %8.3f s  (%.2f %% of one core)\n", figures.cpuSeconds, CpuPercent(figures));
}

}  // namespace

int main()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmor-fleet-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("velmor fleet benchmark");
        return 1;
    }
    const std::filesystem::path folder = pattern;

    const Figures one = Run(1, folder);
    Print(1, one);
    const Figures four = Run(4, folder);
    Print(4, four);
    const double ratio = four.wallSeconds / one.wallSeconds;
    std::printf("4 radios / 1 radio  %.3f  (aim: at most %.2f)\n", ratio, kRatioAim);
    std::printf("CPU aim: under %.1f %% of one core: %s\n", kCpuAimPercent,
                CpuPercent(one) < kCpuAimPercent && CpuPercent(four) < kCpuAimPercent ? "met" : "missed");

    std::filesystem::remove_all(folder);
    return one.failed == 0 && four.failed == 0 ? 0 : 1;
}
