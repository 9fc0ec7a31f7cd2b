#pragma once

// The commands of velmor-cli, one line each: the command word, the function that runs it
// (defined in cli/<Word>Command.cpp) and its usage line.
#define VELMOR_CLI_COMMANDS(COMMAND)                                                                                   \
    COMMAND("default", RunDefaultCommand, "default --product 62A|62B -o FILE")                                         \
    COMMAND("dump", RunDumpCommand, "dump FILE [--product 62A|62B]")                                                   \
    COMMAND("report", RunReportCommand, "report FILE [--product 62A|62B] [--pdf OUT]")                                 \
    COMMAND("upload", RunUploadCommand, "upload --port P [--baud N] [--backup-dir DIR | --no-backup] -o FILE")         \
    COMMAND("download", RunDownloadCommand,                                                                            \
            "download --port P [--baud N] [--product 62A|62B] [--backup-dir DIR | --no-backup] FILE")                  \
    COMMAND("diff", RunDiffCommand, "diff A B [--product 62A|62B] [--json]")                                           \
    COMMAND("export", RunExportCommand, "export FILE [--product 62A|62B] [-o OUT.csv]")                                \
    COMMAND("import", RunImportCommand, "import FILE SHEET.csv -o OUT [--product 62A|62B] [--partial]")                \
    COMMAND("ports", RunPortsCommand, "ports [--json]")
