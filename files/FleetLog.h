#pragma once

#include <ctime>
#include <string>
#include <vector>

// What became of one radio of a fleet download, as its line of the fleet log holds it.
struct FleetLogEntry {
    std::tm time{};       // local time when the radio finished
    std::string port;     // as the user named it
    std::string device;   // what the port opened
    std::string product;  // "SV62A", "SV62B"; empty when the radio was not read
    std::string mmsi;     // the MMSI the radio kept; empty when it was not read
    std::string result;   // the result message, its lines joined by spaces
    std::string backup;   // the radio's backup from before; empty when none was written
};

// The record of the fleet downloads: fleet-log.csv in the backups folder, one line per radio,
// appended as soon as that radio has finished. The file is CSV (RFC 4180) and starts with a header
// line. Each line goes onto the end of the file in one write and is flushed to the disk before
// Append returns, so lines of radios that finish at once, or of two programs, never mix, and a line
// once written stays should the program end by a crash later. Append may be called from any thread.
class FleetLog {
public:
    static constexpr const char* kFileName = "fleet-log.csv";

    // The log in the backups folder, which is made when missing and refused as read-only as
    // PrepareBackupFolder does.
    explicit FleetLog(const std::string& folder);

    const std::string& Path() const { return m_path; }
    // Empty when the line was written, else why it was not. Anything but a regular file (reached
    // through a link or not) is refused.
    std::string Append(const FleetLogEntry& entry) const;

private:
    std::string m_folder;
    std::string m_path;
};

// One record of CSV: the fields separated by commas, a field quoted when it holds a comma, a
// double quote or a line break (a double quote doubled), and CRLF at the end.
std::string CsvRecord(const std::vector<std::string>& fields);
