#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class HImageModel;
class QWidget;
class UiServices;

// What a transfer takes from the settings: the configured COM port and baud rate, and the
// "COMn=/device" entries of section PortMap of Velmor.ini.
struct CommSessionSettings {
    int comPort = 1;
    int baudRate = 9600;
    std::vector<std::pair<std::string, std::string>> portMapEntries;
};

// The frame's part of Upload (command 32825) and Download (32826) between storing the views and
// decoding the image again: builds the communication request on a fresh work image, creates the
// communication dialog over the owner, hands it the request, and destroys the dialog once the
// user has closed the result message. An upload that succeeds has replaced the model's image and
// reported the product type to uploadedProduct. Any other command id does nothing.
void RunCommunicationSession(int commandId, HImageModel& model, const CommSessionSettings& settings, UiServices& ui,
                             QWidget* owner, const std::function<void(int)>& uploadedProduct);
