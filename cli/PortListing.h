#pragma once

#include "CliCommand.h"

class HPortSource;

// velmor-cli ports [--json] on the ports a source has: one line per COM port (number, device,
// kind, why it is unusable, what the device says it is), then what puts right a port that a
// permission or another program keeps from use; or all of it as one JSON object.
int ListPorts(const CliContext& context, const HPortSource& source);
