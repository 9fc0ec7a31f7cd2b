#pragma once

// Reading what another copy of a test program says, one line at a time.

#include <QByteArray>
#include <QProcess>

// The next line the copy prints, without its line break and surrounding blanks; "(no answer)"
// when it prints none within 30 seconds.
inline QByteArray NextLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(30000)) {
            return "(no answer)";
        }
    }
    return process.readLine().trimmed();
}
