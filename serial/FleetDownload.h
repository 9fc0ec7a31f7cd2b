#pragma once

#include "HByteStream.h"
#include "HPortMap.h"
#include "ModelSettings.h"
#include "RadioBackups.h"
#include "RadioImage.h"
#include "ShownText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One radio of a fleet download: the port it hangs on, by the name the user gave it, and the
// device that port opens.
struct FleetPort {
    std::string name;  // "COM34", or the device path that was given
    std::uint32_t portNumber = 1;
    HPortMap portMap;

    std::string DevicePath() const;
};

// What became of one radio of a fleet download.
struct FleetRadioResult {
    std::string port;    // the port's name
    std::string device;  // what the port opened
    // The radio's product type (4 SV62A, 5 SV62B) and the MMSI it kept, known once its image was
    // read whole and accepted; 0 and empty before.
    int productType = 0;
    std::string mmsi;
    int result = 1;                // 0: the download succeeded
    ShownText message;             // the download's result message, one or more lines
    std::string backup;            // the radio's before-download backup; empty when none was written
    std::vector<ShownText> notes;  // a backup that could not be written, a partly written radio
    std::string logProblem;        // why the radio's line is missing from the fleet log; empty when it is there
};

// What a fleet download tells whoever runs it, about each radio by its place in the list of ports.
// The calls come from the radios' own threads, several at once.
class HFleetObserver {
public:
    virtual ~HFleetObserver() = default;

    virtual void ShowStatus(std::size_t radio, const std::string& text) = 0;
    virtual void SetProgressRange(std::size_t radio, int low, int high) = 0;
    virtual void SetProgressPos(std::size_t radio, int position) = 0;
    // The radio has finished, and its line is in the fleet log (or its result says why not).
    virtual void Finished(std::size_t radio, const FleetRadioResult& result) = 0;
};

// How the radios of a fleet are written: the baud rate of every line, and where the backups and
// the fleet log go.
struct FleetSettings {
    std::uint32_t baudRate = 9600;
    std::string backupFolder;  // the fleet log goes here even when no backups are kept
    bool keepBackups = true;
    RadioBackups::Clock clock = RadioBackups::LocalTimeNow;  // names the backups, dates the log's lines
};

// Writes the settings of the document image into the radios on the ports, all at once: each radio
// on a thread and line of its own runs the download that the communication dialog runs, with its
// own product check, its own before-download backup (without which nothing is written into it),
// its own identity kept and its own result. A radio that fails stops none of the others. As soon
// as a radio has finished, its line is appended to the fleet log in the backup folder. Returns
// when every radio has finished, with their results in the order of the ports. The document image
// is taken as it is: its parameter objects must have been encoded into it.
std::vector<FleetRadioResult> RunFleetDownload(const std::vector<FleetPort>& ports, const RadioImage& document,
                                               const HModelSettings& settings, const FleetSettings& fleet,
                                               HLineSource& lines, HFleetObserver& observer);

// The radio's result message on one line, its lines joined by spaces, as a table row or a line of
// the fleet log holds it.
std::string OneLineMessage(const FleetRadioResult& result);

// The product's name for a product type: "SV62A", "SV62B"; empty for any other type.
std::string ProductModelName(int productType);
