/*
 * Downloads one document image into several radios at once, one thread per port. Each thread
 * builds its own request, communication flow and observer. The observer forwards progress under
 * the radio's index, keeps a before-download backup and records the product type and MMSI. Each
 * radio's outcome is gathered into a result, appended to the fleet log and then passed to
 * Finished.
 */
#include "FleetDownload.h"

#include "FleetLog.h"
#include "HTarnCommunication.h"
#include "RadioIdentity.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

namespace {

// The observer of one radio's download: it passes the status and the progress on under the radio's
// place, keeps the radio's image as its backup before anything is written, and remembers what the
// radio is once its image was accepted.
class RadioDownloadObserver : public HCommObserver {
public:
    RadioDownloadObserver(HFleetObserver& fleet, std::size_t radio, RadioBackups* backups)
        : m_fleet(fleet), m_radio(radio), m_backups(backups)
    {
    }

    void ShowStatus(const std::string& text) override { m_fleet.ShowStatus(m_radio, text); }
    void SetProgressRange(int low, int high) override { m_fleet.SetProgressRange(m_radio, low, high); }
    void SetProgressPos(int position) override { m_fleet.SetProgressPos(m_radio, position); }
    void Uploaded(const RadioImage&, int) override {}
    // Returning false refuses the image: when backups are kept and the backup cannot be written,
    // the download goes no further. Product type and MMSI are recorded either way.
    bool RadioImageRead(const RadioImage& image, int productType) override
    {
        m_productType = productType;
        m_mmsi = RadioIdentityOf(image).mmsi;
        return !m_backups || m_backups->Keep(image, productType, BackupKind::BeforeDownload).result.Ok();
    }

    int ProductType() const { return m_productType; }
    const std::string& Mmsi() const { return m_mmsi; }

private:
    HFleetObserver& m_fleet;
    std::size_t m_radio;
    RadioBackups* m_backups;
    int m_productType = 0;
    std::string m_mmsi;
};

std::string AppendToLog(const FleetSettings& fleet, const FleetRadioResult& radio)
{
    return FleetLog(fleet.backupFolder)
        .Append({fleet.clock(), radio.port, radio.device, ProductModelName(radio.productType), radio.mmsi,
                 OneLineMessage(radio), radio.backup});
}

FleetRadioResult DownloadOneRadio(std::size_t radio, const FleetPort& port, const RadioImage& document,
                                  const HModelSettings& settings, const FleetSettings& fleet, HLineSource& lines,
                                  HFleetObserver& observer)
{
    // The backups exist only for this radio's call; kept stays null when keepBackups is off, so no
    // backup is made and result.backup stays empty.
    std::optional<RadioBackups> backups;
    if (fleet.keepBackups)
        backups.emplace(fleet.backupFolder, fleet.clock);
    RadioBackups* kept = backups ? &*backups : nullptr;
    // Images of this thread's own: the document shared by all threads is only read.
    RadioImage workImage{};
    RadioImage documentImage = document;
    HCommRequest request;
    PrepareCommRequest(request, kCommEventDownload, port.portNumber, port.portMap, fleet.baudRate, workImage,
                       documentImage);
    RadioDownloadObserver progress(observer, radio, kept);
    HTarnCommunication flows(progress, settings);
    flows.SetLineSource(lines);
    // A prefix such as "[COM34]" tells apart the log lines of radios that run at the same time.
    flows.SetLogIdentity(0, "[" + port.name + "]");

    FleetRadioResult result;
    result.result = flows.RunEvent(request);
    result.port = port.name;
    result.device = port.DevicePath();
    // Read after the run: 0 and empty when no image was read.
    result.productType = progress.ProductType();
    result.mmsi = progress.Mmsi();
    result.message = request.m_message;
    result.backup = kept ? kept->PathOf(BackupKind::BeforeDownload) : std::string();
    result.notes = TransferResultLines(kept, request.RadioMayBePartlyWritten(result.result));
    // Appended before Finished, so the observer sees whether the log line was written; a failed
    // append becomes text in logProblem and does not stop the result.
    result.logProblem = AppendToLog(fleet, result);
    observer.Finished(radio, result);
    return result;
}

}  // namespace

std::string FleetPort::DevicePath() const
{
    // The port number is clamped before the map looks up its device.
    return portMap.DevicePath(HSerialPort::ClampedPortNumber(portNumber));
}

std::vector<FleetRadioResult> RunFleetDownload(const std::vector<FleetPort>& ports, const RadioImage& document,
                                               const HModelSettings& settings, const FleetSettings& fleet,
                                               HLineSource& lines, HFleetObserver& observer)
{
    std::vector<FleetRadioResult> results(ports.size());
    std::vector<std::jthread> radios;
    radios.reserve(ports.size());
    for (std::size_t radio = 0; radio < ports.size(); ++radio) {
        // Everything is captured by reference; it stays valid because every thread is joined
        // before return. Each thread writes only its own slot of results, while lines and observer
        // are shared by all threads.
        radios.emplace_back([&, radio] {
            results[radio] = DownloadOneRadio(radio, ports[radio], document, settings, fleet, lines, observer);
        });
    }
    radios.clear();  // waits for every radio
    return results;
}

std::string OneLineMessage(const FleetRadioResult& result)
{
    std::string joined = result.message.English();
    // Each line break becomes a space: "Line one\nLine two" gives "Line one Line two".
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    return joined;
}

std::string ProductModelName(int productType)
{
    // Any other type, 0 included when no image was read, gives an empty name.
    switch (productType) {
    case kProductType62A:
        return "SV62A";
    case kProductType62B:
        return "SV62B";
    default:
        return {};
    }
}
