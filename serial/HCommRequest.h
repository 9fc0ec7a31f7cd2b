#pragma once

#include "HEventData.h"
#include "HPortMap.h"
#include "PortType.h"
#include "RadioIdentity.h"
#include "RadioImage.h"
#include "ShownText.h"

#include <cstdint>
#include <string>

// Events of a communication request.
inline constexpr int kCommEventUpload = 0;
inline constexpr int kCommEventDownload = 1;
inline constexpr int kCommEventIdentity = 3;  // writes the request's identity change; 2 is the spare entry

// Error kinds that the protocol operations leave in a request; any other value is a port status
// passed on unchanged.
inline constexpr int kCommErrorNoCheck = 0;   // the radio never sent its Check command
inline constexpr int kCommErrorLine = 1;      // line state or reply unreadable, wrong block number
inline constexpr int kCommErrorTimeout = 2;   // a read timed out or came short
inline constexpr int kCommErrorChecksum = 3;  // a received frame failed its checksum

// The command bytes of the clone protocol, as the frame puts them into a request.
inline constexpr std::uint8_t kCommandPowerOn = 0x20;
inline constexpr std::uint8_t kCommandCheck = 0x50;
inline constexpr std::uint8_t kCommandSend = 0x70;
inline constexpr std::uint8_t kCommandModeChange = 0x60;

// One transfer: what to do, over which port, with which buffers, and afterwards why it failed and
// what to tell the user. Built by whoever starts the transfer; the two images belong to it.
class HCommRequest : public HEventData {
public:
    HCommRequest() { m_nClassTag = kClassTagCommRequest; }

    int m_nErrorKind = 0;
    int m_nPortType = RememberedPortType();
    ShownText m_message;  // what to tell the user: a text of CommTexts.h, and more lines after it
    std::uint32_t m_dwByteSize = 8;
    std::uint32_t m_dwStopBits = 0;  // 0: one stop bit
    std::uint32_t m_dwParity = 0;    // 0: none
    std::uint32_t m_dwBaudRate = 9600;
    std::uint32_t m_dwPortNumber = 1;
    std::uint32_t m_dwEchoOff = 0;           // 0: the cable's echo is read back
    RadioImage* m_pWorkImage = nullptr;      // receives the radio's blocks; sent blocks come from it
    RadioImage* m_pDocumentImage = nullptr;  // a copy of the document's image
    std::uint8_t m_byPowerOnCommand = 0;
    std::uint8_t m_byCheckCommand = 0;
    std::uint8_t m_bySendCommand = 0;
    std::uint8_t m_byModeChangeCommand = 0;
    int m_nNextBlock = 0;       // the block that the next read or write handles
    int m_nWrittenBlocks = 0;   // blocks that the radio acknowledged in a download's write phase
    bool m_bFrameSent = false;  // a download began to send a block frame: the radio may have stored it
    HPortMap m_clPortMap;       // which device each port number opens

    // Whether a transfer that ended with this result may have left the radio with a partly
    // written image.
    bool RadioMayBePartlyWritten(int result) const { return result != 0 && m_bFrameSent; }

    // An identity event: what it writes into the radio, and why the radio refused it.
    HRadioIdentityChange m_clIdentityChange;
    IdentityRefusal m_eIdentityRefusal = IdentityRefusal::None;
};
