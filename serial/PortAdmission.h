#pragma once

#include "HPortSource.h"
#include "PortProblem.h"

#include <string>

// The rules by which a device is let in for use, the same for the port list and for a transfer.

// Whether the kernel writes its console to the device, under whatever name the path gives it:
// /dev/console, the controlling terminal /dev/tty, a virtual terminal, or a device that
// /sys/class/tty/console/active names.
bool IsConsoleDevice(const HPortSource& source, const std::string& devicePath);

// What keeps the device from use before it is opened, found without opening it: it is a console,
// or another program holds it. A refusal with the problem None when it may be opened.
PortRefusal RefusalBeforeOpening(const HPortSource& source, const std::string& devicePath);

// The refusal for the errno value of opening the device (None for 0), with the group to join for
// a permission and the programs that hold a busy device.
PortRefusal RefusalOfOpenError(const HPortSource& source, const std::string& devicePath, int error);
