#pragma once

#include "HSerialSettings.h"

// Puts an open terminal into raw binary mode with the stored settings: speed, data bits,
// parity, stop bits, flow control, and the DTR and RTS lines. False when the terminal cannot be
// read or refuses the settings, or the settings hold a value a terminal cannot express.
// A line that has no modem control lines (a pseudo-terminal) keeps working without them.
bool ApplyLineSettings(int fd, const HLineSettings& settings);

// Drops DTR; a line without modem control lines ignores it.
void ClearDtr(int fd);
