#pragma once

#include "HCommObserver.h"
#include "HCommRequest.h"
#include "HSerialPort.h"

#include <string>

// The radio's clone mode on top of the serial port: configures and opens the port from a request,
// brings the radio into clone mode, receives and sends single blocks, and sends the mode change
// that precedes writing. Every operation works on the request's block cursor, leaves the reason
// of a failure in the request's error kind, shows its progress through the observer, and logs.
// Nothing is retried beyond the two probes and the twenty waiting reads of SetCloneMode; the port
// stays open after a failure for the caller to close.
class HPgCommonCommunication : public HSerialPort {
public:
    explicit HPgCommonCommunication(HCommObserver& observer);

    virtual bool OpenPort(HCommRequest& request);
    virtual bool SetCloneMode(HCommRequest& request);
    virtual void SetupAdapter(HCommRequest& request);
    virtual void SetupDCB(HCommRequest& request);
    // Receives the block the cursor names, stores it into the work image and advances the cursor.
    virtual bool ReadSpecifiedBlock(HCommRequest& request);
    // Sends the block the cursor names from the work image and advances the cursor on its ACK.
    virtual bool WriteSpecifiedBlock(HCommRequest& request);
    virtual bool ChangeCloneMode(HCommRequest& request);

    // The log id and the name put in front of every log line of this object.
    void SetLogIdentity(int logId, std::string logName);

protected:
    void LogPrint(int level, const char* sourceFile, int line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    HCommObserver& Observer() { return m_observer; }

private:
    class Trace;
    enum class ProbeResult { InCloneMode, Silent, Failed };
    ProbeResult ProbeCloneMode(HCommRequest& request);
    bool WaitForCheck(HCommRequest& request);
    bool ReceiveBlock(HCommRequest& request);
    bool AnswerBlock(bool received);
    bool ReadAcknowledgement(HCommRequest& request);
    void LogLineSettings(const HLineSettings& settings);

    HCommObserver& m_observer;
    int m_logId = 0;
    std::string m_logName;
};
