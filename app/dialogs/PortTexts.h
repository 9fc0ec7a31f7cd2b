#pragma once

#include <QString>

class HComPortList;
struct HComPortEntry;

// How a port is shown where the user chooses one: "COM34 (KTU-42)" for a port of the programming
// cable, "COM3" for another; and its device with what the device says it is,
// "/dev/ttyUSB0 · KTU-42 USB Serial" (the device alone when it says nothing).
QString PortItemText(int number, int kind);
QString PortDeviceText(const HComPortEntry& entry);

// Under a list of the usable ports: with ports offered, the first one left out for a reason the
// user can put right; with none, that there is none, and why each port was left out. A command in
// a reason stands on a line of its own, to be read and copied whole.
QString PortProblemsText(const HComPortList& ports, bool anyOffered);
