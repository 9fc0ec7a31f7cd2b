/*
 * Holds the log configuration read from INI_LOG.ini and passes every formatted line to an optional
 * sink. Init fills g_config from the start-up thread, and Level, Name and BaseLogPath only read
 * it. Print and PrintNamedV format their text and go through Output. Output sends the line to the
 * sink installed by SetSink, or drops it when none is installed. The atomic flag and the sink
 * mutex keep the sink safe to swap while other threads log.
 */
#include "HLogPrint.h"

#include "IniFile.h"
#include "ProgramVersion.h"
#include "StringFormat.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kSection = "LOG_INFO";
// Linux executables carry no version resource, so the inner version is always unknown.
constexpr const char* kInnerVersion = "-";

struct LogConfig {
    // One level per log id, 0 to kTableSize - 1, all zero until Init reads them.
    std::array<int, HLogPrint::kTableSize> levels{};
    std::vector<std::string> names;
    std::string baseLogPath;
};

// Written only by Init on the start-up thread, before any other thread logs.
LogConfig g_config;
std::unique_ptr<std::mutex> g_lock;  // created by Init, deleted by Term; never entered

std::mutex g_sinkMutex;
HLogPrint::Sink g_sink;
// Lets Output return without taking the mutex when no sink is installed. The release store in
// SetSink pairs with the acquire load in Output.
std::atomic<bool> g_hasSink{false};

std::string WorkingDirectory()
{
    std::array<char, 4096> buffer{};
    // When getcwd fails the directory is empty, so the profile path becomes "/INI_LOG.ini".
    return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

}  // namespace

bool HLogPrint::Init()
{
    g_lock = std::make_unique<std::mutex>();
    const std::string directory = WorkingDirectory();
    const IniFile ini = IniFile::Load(directory + "/INI_LOG.ini");
    const std::string logName = ini.String(kSection, "DEF_LOG_NAME", "");
    // A missing or unreadable profile loads as empty, so it ends here too. The config then stays
    // at its defaults.
    if (logName.empty())
        return false;

    g_config.baseLogPath = directory + "/" + logName;
    for (int n = 0; n < kTableSize; ++n)
        g_config.levels[n] = ini.Integer(kSection, "LOG_LEVEL" + std::to_string(n), 0);
    g_config.names.assign(kTableSize, std::string());
    for (int n = 0; n < kTableSize; ++n)
        g_config.names[n] = ini.String(kSection, "LOG_NAME" + std::to_string(n), g_config.baseLogPath);

    // This banner, like every line, reaches only an installed sink.
    Print(3, 0, __FILE__, __LINE__, "**************The log output begins.[Ver.%s][Inner Ver.%s] *****************",
          kProgramVersion, kInnerVersion);
    return true;
}

void HLogPrint::Term()
{
    Print(3, 0, __FILE__, __LINE__, "**************The log output ended.*****************");
    g_lock.reset();
}

void HLogPrint::Print(int level, int logId, const char* sourceFile, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = StringFormatV(format, args);
    va_end(args);
    Output(level, logId, sourceFile, line, text);
}

void HLogPrint::PrintNamedV(int level, int logId, const std::string& logName, const char* sourceFile, int line,
                            const char* format, va_list args)
{
    Output(level, logId, sourceFile, line, logName + StringFormatV(format, args));
}

void HLogPrint::Output(int level, int logId, const char* sourceFile, int line, const std::string& text)
{
    if (!g_hasSink.load(std::memory_order_acquire))
        return;  // the normal case: the line is discarded
    std::lock_guard guard(g_sinkMutex);
    // The sink is checked again under the lock, because SetSink may have cleared it after the flag
    // was read.
    if (g_sink)
        g_sink(level, logId, sourceFile, line, text);
}

void HLogPrint::SetSink(Sink sink)
{
    std::lock_guard guard(g_sinkMutex);
    g_sink = std::move(sink);
    // The flag follows whether the new sink holds a callable. An empty sink turns the fast discard
    // path back on.
    g_hasSink.store(static_cast<bool>(g_sink), std::memory_order_release);
}

int HLogPrint::Level(int logId)
{
    // Out-of-range ids give level 0, and so does every id before Init.
    return logId >= 0 && logId < kTableSize ? g_config.levels[logId] : 0;
}

std::string HLogPrint::Name(int logId)
{
    // The bound is the size of names, which is empty until Init gets past the DEF_LOG_NAME check.
    // Until then every id gives an empty string.
    if (logId < 0 || logId >= static_cast<int>(g_config.names.size()))
        return {};
    return g_config.names[logId];
}

std::string HLogPrint::BaseLogPath()
{
    return g_config.baseLogPath;
}
