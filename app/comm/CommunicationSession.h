#pragma once

#include "RadioIdentity.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HCommRequest;
class HImageModel;
class HLineSource;
class QWidget;
class RadioBackups;
class UiServices;

// What a transfer takes from the settings: the configured COM port and baud rate, and the
// "COMn=/device" entries of section PortMap of Velmor.ini.
struct CommSessionSettings {
    int comPort = 1;
    int baudRate = 9600;
    std::vector<std::pair<std::string, std::string>> portMapEntries;
    HLineSource* lineSource = nullptr;  // where the line comes from: the terminal devices when null
};

// What a transfer keeps: the backups (none when null, as when the user keeps none), and the
// settings file the document was last loaded from or saved to (empty when there is none), which
// tells an upload whether the document holds settings of its own that it would lose.
struct CommSessionBackups {
    RadioBackups* backups = nullptr;
    std::string documentFile;
};

// The frame's part of Upload (command 32825) and Download (32826) between storing the views and
// decoding the image again: builds the communication request on a fresh work image, creates the
// communication dialog over the owner, hands it the request, and destroys the dialog once the
// user has closed the result message. An upload that succeeds has kept the document's own image
// (when no file holds it) and the radio's as backups, replaced the model's image and reported the
// product type to uploadedProduct; a download keeps the radio's image before it writes anything,
// and stops there when that backup cannot be written. A download that left the radio its own MMSI
// in place of the document's, a backup that could not be written, the way out of such a stopped
// download, and a download that failed with the radio partly written add their lines to the
// result message. Any other command id does nothing.
void RunCommunicationSession(int commandId, HImageModel& model, const CommSessionSettings& settings,
                             const CommSessionBackups& backups, UiServices& ui, QWidget* owner,
                             const std::function<void(int)>& uploadedProduct);

// Set Radio Identity's transfers, in the same communication dialog. Without a change it reads the
// radio as an upload does, keeping the radio's image as an upload backup but leaving the document
// alone; with one it writes the change into the radio (kCommEventIdentity), keeping the radio's
// image before it writes. radioImage receives the image as read, or as written. describe runs
// when the flow has ended, before the result is shown, and may rewrite the request's message.
// Gives the flow's result (0 success).
int RunIdentitySession(const std::optional<HRadioIdentityChange>& change, const CommSessionSettings& settings,
                       RadioBackups* backups, UiServices& ui, QWidget* owner, RadioImage& radioImage,
                       const std::function<void(HCommRequest& request, int result)>& describe);
