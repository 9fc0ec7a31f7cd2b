/*
 * Formats printf-style arguments into a std::string by handing the argument list to
 * HLogPrint::FormatV.
 */
#include "StringFormat.h"

#include "HLogPrint.h"

#include <cstdarg>

std::string StringFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = HLogPrint::FormatV(format, args);
    va_end(args);
    return text;
}
