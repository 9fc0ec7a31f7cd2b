#pragma once

#include "CliCommand.h"

// The commands of velmor-cli, one entry each: the command word, the function that runs it (defined
// in cli/<Word>Command.cpp), the exit code of a failure, its usage line and what it does.
#define VELMOR_CLI_COMMANDS(COMMAND)                                                                                   \
    COMMAND("default", RunDefaultCommand, kExitFailure, "default --product 62A|62B -o FILE",                           \
            "Writes the built-in default image of the product to FILE.")                                               \
    COMMAND("dump", RunDumpCommand, kExitFailure, "dump FILE [--product 62A|62B]",                                     \
            "Prints what FILE holds, decoded with every parameter object, as one JSON object.")                        \
    COMMAND("report", RunReportCommand, kExitFailure, "report FILE [--product 62A|62B] [--pdf OUT]",                   \
            "Prints the settings report of FILE as text, or writes it into the PDF file OUT.")                         \
    COMMAND("upload", RunUploadCommand, kExitFailure,                                                                  \
            "upload --port P [--baud N] [--backup-dir DIR | --no-backup] -o FILE",                                     \
            "Reads the radio's image into FILE, and keeps a backup of it.")                                            \
    COMMAND("download", RunDownloadCommand, kExitFailure,                                                              \
            "download --port P [--port P ...] [--baud N] [--product 62A|62B] [--backup-dir DIR | --no-backup] "        \
            "[--json] FILE",                                                                                           \
            "Writes the settings of FILE into the radio, after a backup of the radio's settings; with several --port " \
            "into each of those radios at once.")                                                                      \
    COMMAND("identity", RunIdentityCommand, kExitFailure,                                                              \
            "identity --port P [--baud N] [--mmsi N] [--same C1,...,C6] [--replace] "                                  \
            "[--backup-dir DIR | --no-backup] [--json]",                                                               \
            "Reads the radio's MMSI and SAME codes, or sets them, keeping everything else as the radio holds it.")     \
    COMMAND("diff", RunDiffCommand, kExitDiffTrouble, "diff A B [--product 62A|62B] [--json]",                         \
            "Prints what differs between two settings files; exits 0 when nothing does, 1 when something does, 2 on "  \
            "an error.")                                                                                               \
    COMMAND("export", RunExportCommand, kExitFailure, "export FILE [--product 62A|62B] [-o OUT.csv]",                  \
            "Writes the channel sheet of FILE: every channel and setting as a CSV row.")                               \
    COMMAND("import", RunImportCommand, kExitFailure, "import FILE SHEET.csv -o OUT [--product 62A|62B] [--partial]",  \
            "Takes the rows of a channel sheet into a copy of FILE and writes it to OUT.")                             \
    COMMAND("ports", RunPortsCommand, kExitFailure, "ports [--json]",                                                  \
            "Lists the serial ports of this machine with the numbers that --port takes.")

#define VELMOR_CLI_DECLARE(word, function, ...) int function(const CliContext& context);
VELMOR_CLI_COMMANDS(VELMOR_CLI_DECLARE)
#undef VELMOR_CLI_DECLARE
