#pragma once

#include "CliCommand.h"
#include "CommandLine.h"
#include "FleetDownload.h"
#include "ImageModel.h"

#include <cstdint>
#include <optional>
#include <vector>

// velmor-cli download with several --port, or with --json: a fleet of radios written at once.

// The ports of the --port options, each mapped as a single --port is; nothing after telling the
// user what is wrong with one of them, or that two lead to the same device.
std::optional<std::vector<FleetPort>> TakeFleetPorts(const ParsedArgs& args, const CliContext& context);

// Writes the model's image into the radios on the ports at once (the model decoded and encoded
// again, as a single download has it), with the backups and the log as --backup-dir and
// --no-backup say. While the radios run, one line each shows how far they are; at the end comes a
// table of the results (port, product, MMSI, result, backup) and the log's path, or with --json an
// array of them alone, the lines of progress then going to the error output. Gives 0 when every
// radio was written, 1 when any was not.
int RunFleetDownloadCommand(const CliContext& context, const ParsedArgs& args, const std::vector<FleetPort>& ports,
                            std::uint32_t baudRate, const HImageModel& model);
