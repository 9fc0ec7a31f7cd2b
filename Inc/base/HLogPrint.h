#pragma once

#include <cstdarg>
#include <functional>
#include <string>

// The program's diagnostic log facility. Every call formats its line and hands it to the output
// step, which discards it unless a sink is installed (the command-line tool's -v does that).
// No log file is ever written. Standard library only, so the image model can log too.
class HLogPrint {
public:
    using Sink = std::function<void(int level, int logId, const char* sourceFile, int line, const std::string& text)>;

    static constexpr int kTableSize = 100;

    // Reads INI_LOG.ini from the working directory; false when it names no DEF_LOG_NAME.
    static bool Init();
    static void Term();

    static void Print(int level, int logId, const char* sourceFile, int line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    // As Print, with the caller's log name in front of the formatted text.
    static void PrintNamedV(int level, int logId, const std::string& logName, const char* sourceFile, int line,
                            const char* format, va_list args);
    static void Output(int level, int logId, const char* sourceFile, int line, const std::string& text);

    // Installs a receiver for the formatted lines; an empty sink restores discarding.
    static void SetSink(Sink sink);

    // The configuration read by Init (log id 0..99); out-of-range ids give the defaults.
    static int Level(int logId);
    static std::string Name(int logId);
    static std::string BaseLogPath();
};

// Global log call with log id 0, as used outside the worker-thread dialogs.
#define HLOG(level, ...) HLogPrint::Print((level), 0, __FILE__, __LINE__, __VA_ARGS__)
