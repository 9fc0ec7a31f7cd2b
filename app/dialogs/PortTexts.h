#pragma once

#include <QString>

struct HComPortEntry;

// How a port is shown where the user chooses one: "COM34 (KTU-42)" for a port of the programming
// cable, "COM3" for another; and its device with what the device says it is,
// "/dev/ttyUSB0 · KTU-42 USB Serial" (the device alone when it says nothing).
QString PortItemText(int number, int kind);
QString PortDeviceText(const HComPortEntry& entry);
